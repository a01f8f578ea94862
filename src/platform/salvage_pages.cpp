#include "platform/salvage_pages.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace dollvane::platform {
namespace {

// The layout of an SQLite file is documented and stable; the numbers below are its offsets and codes.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr int kFileHeader = 100;
constexpr unsigned char kTableLeaf = 13;
constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr int kLogHeader = 32;
constexpr int kFrameHeader = 24;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;

using Bytes = std::string_view;

std::uint32_t big16(Bytes bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}
std::uint32_t big32(Bytes bytes, std::size_t at) { return big16(bytes, at) << 16 | big16(bytes, at + 2); }
std::uint32_t little32(Bytes bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int byte = 3; byte >= 0; --byte) value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
  return value;
}

bool isPageSize(std::uint32_t size) {
  return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

std::string contentsOf(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A varint of one to nine bytes; none if it runs past the end.
std::optional<std::uint64_t> varint(Bytes bytes, std::size_t& at) {
  std::uint64_t value = 0;
  for (int length = 0; length < 9; ++length) {
    if (at >= bytes.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    if (length == 8) return value << 8 | byte;
    value = value << 7 | (byte & 0x7f);
    if (byte < 0x80) return value;
  }
  return value;
}

/// The pages as a reader of the file would see them: the file's own, and over them the log's committed ones.
class Pages {
 public:
  Pages(std::string file, std::string log) : file_(std::move(file)), log_(std::move(log)) {
    const bool headed = file_.size() >= kFileHeader && Bytes(file_).starts_with(kMagic);
    if (headed) {
      size_ = big16(file_, 16) == 1 ? kLargestPage : big16(file_, 16);
      reserved_ = static_cast<unsigned char>(file_[20]);
    }
    readLog(headed && isPageSize(size_) ? size_ : 0);
    if (!isPageSize(size_)) size_ = guessedPageSize();
    file_.resize((file_.size() + size_ - 1) / size_ * size_, '\0');
    count_ = static_cast<std::uint32_t>(file_.size() / size_);
    for (const auto& [number, at] : logged_) count_ = std::max(count_, number);
    if (committedSize_ > 0) count_ = std::min(count_, committedSize_);
    const Bytes first = page(1);
    if (!first.empty() && first.starts_with(kMagic)) reserved_ = static_cast<unsigned char>(first[20]);
    if (usable() < 480) reserved_ = 0;
  }

  std::uint32_t count() const { return count_; }
  std::uint32_t usable() const { return size_ - reserved_; }

  /// Empty where the page is neither in the file nor in the log.
  Bytes page(std::uint32_t number) const {
    if (number == 0 || number > count_) return {};
    if (const auto logged = logged_.find(number); logged != logged_.end())
      return Bytes(log_).substr(logged->second, usable());
    const std::size_t at = static_cast<std::size_t>(number - 1) * size_;
    if (at >= file_.size()) return {};
    return Bytes(file_).substr(at, usable());
  }

 private:
  /// The frames up to the last commit whose sums and salts hold; a log of another page size than the file's is
  /// not this file's.
  void readLog(std::uint32_t fileSize) {
    const Bytes log(log_);
    if (log.size() < kLogHeader || (big32(log, 0) & ~1u) != kLogMagic) return;
    const std::uint32_t size = big32(log, 8);
    if (!isPageSize(size) || (fileSize != 0 && size != fileSize)) return;
    const bool bigEndian = big32(log, 0) & 1;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    const auto add = [&](std::size_t from, std::size_t length) {
      for (std::size_t at = from; at + 8 <= from + length; at += 8) {
        first += (bigEndian ? big32(log, at) : little32(log, at)) + second;
        second += (bigEndian ? big32(log, at + 4) : little32(log, at + 4)) + first;
      }
    };
    add(0, 24);
    if (first != big32(log, 24) || second != big32(log, 28)) return;
    std::map<std::uint32_t, std::size_t> pending;
    for (std::size_t frame = kLogHeader; frame + kFrameHeader + size <= log.size(); frame += kFrameHeader + size) {
      if (big32(log, frame + 8) != big32(log, 16) || big32(log, frame + 12) != big32(log, 20)) break;
      add(frame, 8);
      add(frame + kFrameHeader, size);
      if (first != big32(log, frame + 16) || second != big32(log, frame + 20)) break;
      pending[big32(log, frame)] = frame + kFrameHeader;
      if (const std::uint32_t pagesAfter = big32(log, frame + 4); pagesAfter != 0) {
        for (const auto& [number, at] : pending) logged_[number] = at;
        pending.clear();
        committedSize_ = pagesAfter;
      }
    }
    if (!logged_.empty()) size_ = size;
  }

  /// Whether the bytes at `at` read as the head of a b-tree page of `size` bytes.
  bool looksLikePage(std::size_t at, std::uint32_t size) const {
    const Bytes bytes = Bytes(file_).substr(at, size);
    if (bytes.size() < size) return false;
    const auto kind = static_cast<unsigned char>(bytes[0]);
    if (kind != 2 && kind != 5 && kind != 10 && kind != 13) return false;
    const std::uint32_t head = kind == 2 || kind == 5 ? 12 : 8;
    const std::uint32_t cells = big16(bytes, 3);
    if (cells == 0 || head + 2 * cells > size) return false;
    for (std::uint32_t cell = 0; cell < cells; ++cell) {
      const std::uint32_t pointer = big16(bytes, head + 2 * cell);
      if (pointer < head + 2 * cells || pointer >= size) return false;
    }
    return true;
  }

  /// The size at which the most pages read as b-tree pages, for a file that has lost its header.
  std::uint32_t guessedPageSize() const {
    std::uint32_t best = 4096;
    int bestCount = 0;
    for (std::uint32_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
      int found = 0;
      for (std::size_t at = size; at + size <= file_.size(); at += size) found += looksLikePage(at, size);
      if (found > bestCount) {
        best = size;
        bestCount = found;
      }
    }
    return best;
  }

  std::string file_;
  std::string log_;
  std::uint32_t size_ = 0;
  std::uint32_t reserved_ = 0;
  std::uint32_t count_ = 0;
  std::uint32_t committedSize_ = 0;
  std::map<std::uint32_t, std::size_t> logged_;  ///< Page number to the offset of its newest committed frame.
};

/// The pages on the file's list of free pages, or none if the list does not add up to the count in the header.
std::set<std::uint32_t> freePages(const Pages& pages) {
  const Bytes first = pages.page(1);
  if (first.size() < kFileHeader || !first.starts_with(kMagic)) return {};
  std::set<std::uint32_t> free;
  const std::uint32_t listed = big32(first, 36);
  for (std::uint32_t trunk = big32(first, 32); trunk != 0;) {
    if (!free.insert(trunk).second) return {};
    const Bytes page = pages.page(trunk);
    if (page.size() < 8) return {};
    const std::uint32_t leaves = big32(page, 4);
    if (8 + 4 * static_cast<std::size_t>(leaves) > page.size()) return {};
    for (std::uint32_t leaf = 0; leaf < leaves; ++leaf) free.insert(big32(page, 8 + 4 * leaf));
    if (free.size() > pages.count()) return {};
    trunk = big32(page, 0);
  }
  if (free.size() != listed) return {};
  return free;
}

/// A cell's whole payload, from its page and its chain of overflow pages; none if a page of it is missing. `lastPage`
/// becomes the highest page of the chain.
std::optional<std::string> payloadOf(const Pages& pages, Bytes leaf, std::size_t at, std::uint64_t size,
                                     std::uint32_t& lastPage) {
  const std::uint64_t usable = pages.usable();
  const std::uint64_t most = usable - 35;
  std::uint64_t local = size;
  if (size > most) {
    const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
    local = least + (size - least) % (usable - 4);
    if (local > most) local = least;
  }
  if (at + local > leaf.size() || (size > local && at + local + 4 > leaf.size())) return std::nullopt;
  std::string payload(leaf.substr(at, local));
  if (size == local) return payload;
  std::uint32_t next = big32(leaf, at + local);
  for (std::uint32_t steps = 0; payload.size() < size; ++steps) {
    const Bytes page = pages.page(next);
    if (page.size() < 4 || steps > pages.count()) return std::nullopt;
    payload.append(page.substr(4, std::min<std::uint64_t>(page.size() - 4, size - payload.size())));
    lastPage = std::max(lastPage, next);
    next = big32(page, 0);
  }
  return payload;
}

/// The texts of a record of two texts and a third that is a text or null or missing.
std::optional<std::vector<std::string>> textsOf(Bytes record) {
  std::size_t at = 0;
  const std::optional<std::uint64_t> headSize = varint(record, at);
  if (!headSize || *headSize > record.size()) return std::nullopt;
  std::vector<std::uint64_t> kinds;
  while (at < *headSize && kinds.size() <= 3) {
    const std::optional<std::uint64_t> kind = varint(record, at);
    if (!kind) return std::nullopt;
    kinds.push_back(*kind);
  }
  if (at != *headSize || kinds.size() < 2 || kinds.size() > 3) return std::nullopt;
  std::vector<std::string> texts;
  std::size_t body = at;
  for (std::size_t column = 0; column < kinds.size(); ++column) {
    const std::uint64_t kind = kinds[column];
    const bool text = kind >= 13 && kind % 2 == 1;
    if (!text && !(column == 2 && kind == 0)) return std::nullopt;
    const std::uint64_t length = text ? (kind - 13) / 2 : 0;
    if (length > record.size() - body) return std::nullopt;
    texts.emplace_back(record.substr(body, length));
    body += length;
  }
  if (body != record.size()) return std::nullopt;
  texts.resize(3);
  return texts;
}

void readLeaf(const Pages& pages, std::uint32_t number, std::vector<PageRow>& rows) {
  const Bytes leaf = pages.page(number);
  const std::size_t head = number == 1 ? kFileHeader : 0;
  if (leaf.size() < head + 8 || static_cast<unsigned char>(leaf[head]) != kTableLeaf) return;
  const std::uint32_t cells = big16(leaf, head + 3);
  for (std::uint32_t cell = 0; cell < cells; ++cell) {
    const std::size_t pointerAt = head + 8 + 2 * cell;
    if (pointerAt + 2 > leaf.size()) return;
    std::size_t at = big16(leaf, pointerAt);
    if (at < pointerAt || at >= leaf.size()) continue;
    const std::optional<std::uint64_t> size = varint(leaf, at);
    const std::optional<std::uint64_t> rowId = varint(leaf, at);
    if (!size || !rowId || *size > std::uint64_t{pages.count()} * pages.usable()) continue;
    std::uint32_t lastPage = number;
    const std::optional<std::string> payload = payloadOf(pages, leaf, at, *size, lastPage);
    if (!payload) continue;
    if (std::optional<std::vector<std::string>> texts = textsOf(*payload)) {
      rows.push_back({static_cast<std::int64_t>(*rowId), std::move(*texts), lastPage});
    }
  }
}

}  // namespace

std::vector<PageRow> rowsOnPages(const std::string& file) {
  const Pages pages(contentsOf(file), contentsOf(file + "-wal"));
  const std::set<std::uint32_t> free = freePages(pages);
  std::vector<PageRow> rows;
  for (std::uint32_t number = 1; number <= pages.count(); ++number) {
    if (!free.contains(number)) readLeaf(pages, number, rows);
  }
  return rows;
}

}  // namespace dollvane::platform
