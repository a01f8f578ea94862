/*
 * Checks which character records from outside are accepted, and in what form. The game's own
 * records must come through unchanged. The others are made by swapping a single field of a good
 * record, so that the result depends on that field alone.
 */
#include "community/received_character.h"

#include "community/community_test.h"
#include "state/character_fields.h"
#include "state/text.h"

namespace dollvane::community {
namespace {

using Received = CommunityTest;

/// The record with one field in place of the one at `index`.
std::string with(const std::string& record, std::size_t index, std::string_view field) {
  // The pieces are views into the record and the field, so the joined text is built as a new
  // string.
  std::vector<std::string_view> fields = split(record, kBar);
  fields.at(index) = field;
  std::string joined(fields.front());
  for (std::size_t next = 1; next < fields.size(); ++next) (joined += kBar) += fields[next];
  return joined;
}

TEST_F(Received, EveryCharacterOfTheGameComesAsItIs) {
  for (const std::string& record : game().records.charstring) EXPECT_EQ(receivedCharacter(record), record);
  for (const std::string& record : game().records.slotstring) EXPECT_EQ(receivedCharacter(record), record);
}

TEST_F(Received, TextsComeAsTypedAndAnythingElseOnlyAsTheGameWritesIt) {
  constexpr std::size_t kName = 0, kBirthday = 2, kProfile = 5, kIcon = 6, kSkin = 730;
  const std::string mine = get("charstring1");
  const std::optional<std::string> refused;
  const struct {
    std::size_t index;
    std::string field;
    // Empty means that the whole record is refused, not just the field.
    std::optional<std::string> received;
  } cases[] = {
      {kName, std::string("Bo\0b", 4), "Bob"},
      {kName, "say \"hi\"", "say hi"},
      {kName, std::string(25, 'x'), std::string(20, 'x')},
      {kName, "", "Name"},
      {kName, "Mr Sh1t", refused},
      {kBirthday, "", "1/1"},
      {kProfile, "one\ttwo\r\nthree", "onetwo\nthree"},
      {kIcon, "-3", "-3"},
      {kIcon, "", refused},
      {kIcon, "1.5", refused},
      {kIcon, " 7", refused},
      {kIcon, "2147483648", refused},
      {kSkin, "", ""},
      {kSkin, "b0c0f", "b0c0f"},
      {kSkin, "FFFFFF0", refused},
      {kSkin, std::string("FF\0FF", 5), refused},
      {kSkin, "GG", refused},
  };
  for (const auto& [index, field, received] : cases) {
    SCOPED_TRACE(index);
    const std::optional<std::string> expected = received ? std::optional(with(mine, index, *received)) : refused;
    EXPECT_EQ(receivedCharacter(with(mine, index, field)), expected) << field;
  }
  // The number of fields is right, but empty ones are refused where a number belongs, as for kIcon
  // above.
  EXPECT_EQ(receivedCharacter(std::string(kCharacterFieldCount - 1, '|')), refused);
}

}  // namespace
}  // namespace dollvane::community
