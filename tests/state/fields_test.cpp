/*
 * Checks that game values can be reached by textual name, read and written as text, and still land
 * in typed members. Names that merely resemble a real one must find nothing, and numbered families
 * must ignore numbers outside their range.
 */
#include "state/fields.h"

#include <gtest/gtest.h>

#include "state/game_state.h"

namespace dollvane {
namespace {

TEST(Fields, ANameReachesTheTypedMember) {
  GameFields game;
  const std::pair<const char*, const char*> stores[] = {
      {"gems", "250"},    {"gift12", "2"},     {"fcolor2x17", "ABC"}, {"maxhat", "9"},
      {"hat1xpos", "-7"}, {"friend", "AB12"},  {"layout", "3"},       {"max5stars", "4"},
      {"zoomin", "1.75"}, {"maxpresets", "5"}, {"maxpresets2", "6"},  {"namex", "Poppy"}};
  // All texts are stored before any is read back, so two names that reached one member, such as
  // maxpresets and maxpresets2, would show up as an overwritten value.
  for (const auto& [name, text] : stores) findField(game, name).value().setText(text);
  for (const auto& [name, text] : stores) EXPECT_EQ(findField(game, name)->text(), text) << name;

  EXPECT_EQ(game.account.gems, 250);
  EXPECT_EQ(game.community.gift[12], GiftState::claimed);
  EXPECT_EQ(game.colour.fcolor[2][17], "ABC");
  EXPECT_EQ(game.limits.maxItem(Family::hat), 9);
  EXPECT_EQ(game.character[PartId::hat1].xpos, -7);
  EXPECT_EQ(game.account.layout, ScreenLayout::wide);
}

// The number must be written exactly: a leading zero (gift012), a sign, trailing letters or more
// digits than an int holds all fail, as does a missing second index (fcolor2).
TEST(Fields, NearMissesNameNothing) {
  GameFields game;
  for (const char* name : {"", "gem", "gems1", "gift", "gift0", "gift201", "gift012", "gift-1", "gift1x", "fcolor2",
                           "fcolor2x25", "fcolor16x1", "max", "hand1skewx", "gift99999999999"}) {
    EXPECT_FALSE(findField(game, name)) << name;
  }
}

// Numbering starts at 1, so 0 and 4 are both outside a family of three. A write there is dropped,
// and the read after it gives 0 instead of the 9.
TEST(Numbered, ANumberOutsideTheFamilyTouchesNoMember) {
  Numbered<int, 3> family = {1, 2, 3};
  for (const int number : {0, 4, -1, INT_MIN, INT_MAX}) {
    family[number] = 9;
    EXPECT_EQ(family[number], 0);
  }
  EXPECT_EQ(family, (Numbered<int, 3>{1, 2, 3}));
}

}  // namespace
}  // namespace dollvane
