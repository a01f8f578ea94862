/*
 * Builds the feed's two texts from feed.txt and the two board tables, checking them on the way.
 * `readFeed` first takes in the lines of feed.txt, then adds what depends on the whole file: the
 * gift count, the second date and the boards. A field is known by its position alone, so the order
 * of the appends is the format, and no field may contain a separator.
 */
#include "service/feed.h"

#include <set>

#include "display/art_error.h"
#include "platform/web_address.h"
#include "records/art_lines.h"
#include "records/built_in.h"
#include "state/gift_gems.h"
#include "state/groups/community.h"
#include "state/numbers.h"
#include "state/text.h"

namespace dollvane::service {
namespace {

// A bar inside a title or description adds a field, so such a line is refused.
constexpr std::size_t kGiftFieldCount = 7;
/// A saved game has a claim flag for each id up to this one.
constexpr int kLastGiftId = decltype(CommunityFields::gift)::size();

// The separator goes before the field, so a text must already hold its first field or get it
// later, as `gifts` does.
void append(std::string& text, std::string_view field) { text.append(kBrokenBar).append(field); }

bool isLink(std::string_view text) {
  return platform::isWebAddress(text) && text.find(kBar) == text.npos && text.find(kBrokenBar) == text.npos;
}

/// The record of a `gift` line, whose id joins those that are `taken`.
std::string giftRecord(std::string_view line, std::set<int>& taken) {
  const auto fields = split(line, kBar);
  if (fields.size() != kGiftFieldCount) throw std::invalid_argument("a gift has seven fields");
  const int id = toWhole(fields.front());
  // The range is tested before the insertion, so a bad id is not recorded as taken. The insertion
  // fails for an id that an earlier line used.
  if (id < 1 || id > kLastGiftId || !taken.insert(id).second) {
    throw std::invalid_argument("a gift needs an id of its own, from 1 to " + std::to_string(kLastGiftId));
  }
  if (giftGems(fields[2]) == 0) {
    throw std::invalid_argument("a gift pays a whole number of gems from 1 to " + addComma(kMostGiftGems));
  }
  if (!isLink(trimmed(fields.back()))) throw std::invalid_argument("a gift ends with an http or https link");

  std::string record;
  for (const std::string_view field : fields) record.append(trimmed(field)).append(kBar);
  // Takes off the bar that the loop put after the last field, which leaves six bars between seven
  // fields.
  record.pop_back();
  return record;
}

display::ArtError tableError(const std::string& name, const std::string& mistake) {
  return display::ArtError("characters/tables/" + name + ".txt: " + mistake);
}

// The links come in a second pass, after the records of both boards, so that each group stays in
// one unbroken run.
void appendBoards(std::string& featured, const std::string& art) {
  for (const char* board : {"weekly", "creators"}) {
    const auto& rows = records::builtInTable(art, board);
    if (std::ssize(rows) != kBoardLength)
      throw tableError(board, "a board has " + std::to_string(kBoardLength) + " characters");
    for (const records::TableRow& row : rows) append(featured, records::builtInCharacter(art, row.name));
  }
  for (const records::TableRow& row : records::builtInTable(art, "creators")) {
    if (!isLink(row.rest)) throw tableError("creators", row.name + " needs an http or https link");
    append(featured, row.rest);
  }
}

}  // namespace

Feed readFeed(const std::string& art) {
  Feed feed;
  std::string creatorsDate;
  std::set<int> giftIds;
  records::readLines(art, "feed.txt", [&](std::string_view key, std::string_view value) {
    if (value.find(kBrokenBar) != value.npos) throw std::invalid_argument("a text cannot hold a broken bar");
    if (key == "version") {
      feed.version = toWhole(value);
    } else if (key == "weekly") {
      feed.featured = value;
    } else if (key == "creators") {
      // Held back until the file is read, so that the `weekly` and `creators` lines may come in
      // either order.
      creatorsDate = value;
    } else if (key == "gift") {
      append(feed.gifts, giftRecord(value, giftIds));
    } else {
      throw std::invalid_argument("there is no key " + std::string(key));
    }
  });
  // Also catches a file without a version line, for which the version is still 0.
  if (feed.version < 1) throw display::ArtError("feed.txt: the version must be 1 or more");

  // Each gift was appended with a separator before it, so the count fits in front: two gifts give
  // the count 2 and then two records, and no gifts give just "0".
  feed.gifts.insert(0, std::to_string(giftIds.size()));
  append(feed.featured, creatorsDate);
  appendBoards(feed.featured, art);
  return feed;
}

}  // namespace dollvane::service
