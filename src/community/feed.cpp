/*
 * Takes apart the two stored feed texts into the boards' records and the list of gifts. Both are
 * read strictly in order through a FieldReader, so the order of the reads is the format. Reading a
 * short text overwrites old values with empty ones.
 */
#include "community/feed.h"

#include <algorithm>

#include "state/gift_gems.h"
#include "state/numbers.h"
#include "state/text.h"

namespace dollvane::community {
namespace {

/// Hands out the fields of a text in turn, and empty ones after the last.
class FieldReader {
 public:
  // The fields are views into the text, which must outlive the reader.
  FieldReader(std::string_view text, std::string_view separator) : fields_(split(text, separator)) {}

  int left() const { return static_cast<int>(fields_.size() - next_); }
  std::string text() { return left() > 0 ? std::string(fields_[next_++]) : ""; }
  int whole() { return toWhole(text()); }

 private:
  std::vector<std::string_view> fields_;
  std::size_t next_ = 0;
};

Gift importgift(const std::string& record) {
  FieldReader reader(record, kBar);
  // Braces evaluate their initializers from left to right, so the order here is that of the fields
  // in a record.
  return {.giftidx = reader.whole(),
          .avatarx = reader.whole(),
          .giftgems = giftGems(reader.text()),
          .gifttitleen = reader.text(),
          .giftdescen = reader.text(),
          .giftdateen = reader.text(),
          .giftlink = reader.text()};
}

}  // namespace

void importfeatdb(CommunityFields& fields) {
  FieldReader reader(fields.savefeat, kBrokenBar);
  for (std::string& date : fields.date) date = reader.text();
  for (auto* family : {&fields.feat, &fields.gfeat, &fields.glink}) {
    for (std::string& member : *family) member = reader.text();
  }
}

void importgiftdb(CommunityFields& fields) {
  FieldReader reader(fields.savegift, kBrokenBar);
  const int count = reader.whole();
  // The count was read in its own statement, so left() covers the gifts alone. A count of 5 before
  // 3 gifts gives 3, and a negative one gives 0.
  fields.maxgifts = std::clamp(count, 0, reader.left());
  fields.gifts.resize(static_cast<std::size_t>(fields.maxgifts));
  for (Gift& gift : fields.gifts) gift = importgift(reader.text());
}

bool fitsCache(const std::string& featured, const std::string& gifts) {
  // Needs a name of its own, since the split pieces are views into it. A text that contains the
  // separator yields more than two pieces and fails.
  const std::string joined = featured + std::string(kFeedSeparator) + gifts;
  return split(joined, kFeedSeparator) == std::vector<std::string_view>{featured, gifts};
}

}  // namespace dollvane::community
