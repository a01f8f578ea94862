/*
 * Looks presets up the way the game does, by setting a page and a slot and firing a hook, then
 * reading the answer out of the game's own state. The fixture installs the presets before each
 * test. Because a lookup may leave parts of that state alone, the tests check both what is written
 * and what stays.
 */
#include "presets/presets.h"

#include <gmock/gmock.h>

#include <set>

#include "records/built_in.h"
#include "records/started_game.h"
#include "shell/word_filter.h"
#include "state/text.h"

namespace dollvane::presets {
namespace {

class Presets : public records::StartedGame {
 protected:
  Presets() { install(game); }

  // The reference is to the game's own string, so the next lookup may change it; use or copy the
  // result first.
  const std::string& lookUp(int category, int entry) {
    game.editor.presettypepage = category;
    game.account.slot = entry;
    game.hooks.pickpresetgo(game);
    return game.presets.pdata;
  }
};

TEST_F(Presets, EveryCategoryIsFilledToItsSizeWithTextsThatAPlayerCouldType) {
  for (int category = 1; category <= kPresetCategoryCount; ++category) {
    EXPECT_NE(categoryTitle(game, category), "") << category;
    const int size = game.presets.maxpresets[category];
    for (int entry = 1; entry <= size; ++entry) {
      const auto fields = split(lookUp(category, entry), kBar);
      ASSERT_EQ(fields.size(), 1037) << category << ", " << entry;
      // Fields 0 to 5 are the texts: none may be empty or refused by the word filter.
      for (int text = 0; text < 6; ++text) {
        EXPECT_FALSE(fields[text].empty() || shell::isRefused(fields[text])) << fields[0] << ": " << fields[text];
      }
    }
    EXPECT_EQ(lookUp(category, size + 1), "") << category;
  }
}

TEST_F(Presets, EachLinkedEntryHasAChannelOfItsOwn) {
  std::set<std::string> links;
  for (int entry = 1; entry <= 27; ++entry) {
    lookUp(kLinkedPresetCategory, entry);
    EXPECT_THAT(game.presets.plink, testing::MatchesRegex("https://([a-z]+\\.)?example\\.org/@[A-Za-z0-9_.-]+"));
    links.insert(game.presets.plink);
  }
  // A set drops duplicates, so 27 remain only if no two entries share a link.
  EXPECT_EQ(links.size(), 27);
}

TEST_F(Presets, ALookupTouchesOnlyWhatItsPlaceHolds) {
  game.records.slotstring[300] = "short|record";
  const struct {
    int category, entry;
    const char *record, *link;
  } cases[] = {
      {1, 15, "", "old"}, {1, 16, "old", "old"},  {1, 0, "old", "old"},  {0, 1, "old", "old"},
      {12, 32, "", ""},   {12, 33, "old", "old"}, {14, 1, "old", "old"}, {13, 300, "short|record", "old"},
  };
  // A value that still reads "old" was not written. Entry 15 of category 1 empties the record but
  // keeps the link, while entry 16 leaves both; in category 12, entry 32 empties both.
  for (const auto& [category, entry, record, link] : cases) {
    game.presets.pdata = game.presets.plink = "old";
    EXPECT_EQ(lookUp(category, entry), record) << category << ", " << entry;
    EXPECT_EQ(game.presets.plink, link) << category << ", " << entry;
  }
}

TEST_F(Presets, TheFirstIsTheBlankCharacterButForTenFields) {
  auto expected = split(records::builtInCharacter(records::artFolder(game), "blank"), kBar);
  expected[0] = "Character";
  for (const int index : {128, 134, 152, 158, 991}) expected[index] = "0";
  // Both pairs copy fields that the lines above leave as the blank file has them.
  expected[1031] = expected[1035] = expected[730];
  expected[1032] = expected[1036] = expected[732];
  EXPECT_EQ(split(lookUp(1, 1), kBar), expected);
}

}  // namespace
}  // namespace dollvane::presets
