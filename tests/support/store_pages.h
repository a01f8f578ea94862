#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "support/files.h"

namespace dollvane::tests {

/// The pages of an SQLite file, to be damaged one by one. Pages are numbered from 1, as SQLite numbers them.
class StorePages {
 public:
  enum Kind : std::uint8_t { indexInterior = 2, tableInterior = 5, indexLeaf = 10, tableLeaf = 13 };

  explicit StorePages(std::string file) : file_(std::move(file)), bytes_(readFile(file_)) {
    const auto high = static_cast<unsigned char>(bytes_.at(16));
    const auto low = static_cast<unsigned char>(bytes_.at(17));
    size_ = high == 0 && low == 1 ? 65536 : high * 256 + low;
  }

  int count() const { return static_cast<int>(bytes_.size() / size_); }
  std::string page(int number) const { return bytes_.substr(offset(number), size_); }

  /// The first overflow page, one that carries the rest of a text too long for its b-tree page, that holds `text`.
  int overflowHolding(const std::string& text) const {
    for (int number = 2; number <= count(); ++number) {
      const std::string bytes = page(number);
      // Its first bytes are the number of the next overflow page, which a small file starts with 0.
      if (bytes[0] == 0 && bytes.find(text) != std::string::npos) return number;
    }
    throw std::runtime_error("no page holds " + text.substr(0, 20));
  }
  /// The `skip`-th page of a b-tree kind, counted from 0.
  int ofKind(Kind kind, int skip = 0) const {
    for (int number = 2; number <= count(); ++number) {
      if (static_cast<std::uint8_t>(bytes_[offset(number)]) == kind && skip-- == 0) return number;
    }
    throw std::runtime_error("no such page");
  }

  void zero(int number) { bytes_.replace(offset(number), size_, size_, '\0'); }
  void flip(int number, std::size_t at) { bytes_[offset(number) + at] ^= 0x5A; }
  void save() const { writeFile(file_, bytes_); }

 private:
  std::size_t offset(int number) const { return static_cast<std::size_t>(number - 1) * size_; }

  std::string file_;
  std::string bytes_;
  std::size_t size_;
};

}  // namespace dollvane::tests
