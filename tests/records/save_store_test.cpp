/*
 * Checks the saved game from the layout of its keys to what a start makes of a damaged store. Most
 * tests change fields of the running game, save, restart and compare, so what they see has gone
 * through the store file. Others alter a key's text or zero pages of the file between two starts,
 * or make the disk refuse writes. A full save has to come first in most of them, because the
 * lesser saves store nothing until it has set the mark.
 */
#include "records/save_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "platform/sqlite_store.h"
#include "records/started_game.h"
#include "records/store_layout.h"
#include "state/fields.h"
#include "state/text.h"
#include "support/full_disk.h"
#include "support/refusing_disk.h"
#include "support/store_pages.h"

namespace dollvane::records {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

class SaveStore : public StartedGame {
 protected:
  // Gathers the keys of the groups in kStoreGroups. Their members are fields of the running game,
  // so setText changes the game and write() gives its present values, also after a restart.
  std::vector<StoreKey> allKeys() {
    std::vector<StoreKey> keys;
    for (const StoreGroup group : kStoreGroups) {
      for (StoreKey& key : storeKeys(game, group)) keys.push_back(std::move(key));
    }
    return keys;
  }

  // Puts a text straight into the store, past the game's own saving; the running game does not
  // notice until it restarts. The flush matters because the restart reads the file. A failed
  // ASSERT_TRUE leaves this helper but not the test that called it.
  void damage(const std::string& key, const std::string& text) {
    device.store().set(key, text);
    ASSERT_TRUE(device.store().flush().written);
  }

  using Start = StartOn;
};

// Saved games outlive versions, so no entry may ever move.
TEST_F(SaveStore, EachFieldHasItsPlaceInItsKey) {
  // clang-format off
  const struct { const char* key; std::string_view separator; std::size_t entries; int index; const char* field; } places[] = {
    {"datastring1", "|", 49, 3, "accname"},          {"datastring1", "|", 49, 7, "friend"},
    {"datastring1", "|", 49, 11, "gems"},            {"datastring1", "|", 49, 21, "layout"},
    {"datastring1", "|", 49, 29, "tutorialx1"},      {"datastring1", "|", 49, 48, "studiobgslot"},
    {"datastring2", "|", 200, 199, "gift200"},       {"datastring4", "|", 141, 20, "rcolor20"},
    {"datastring4", "|", 141, 140, "fcolor5x24"},    {"datastring5", "|", 120, 0, "fcolor6x1"},
    {"datastring6", "|", 120, 119, "fcolor15x24"},   {"datastring9", "|", 200, 0, "unitx401"},
    {"datachar2", "¦", 8, 7, "charstring16"},        {"datapose3", "¦", 100, 0, "posestring201"},
    {"dataslot7", "¦", 10, 0, "slotstring61"},       {"dataexport0", "|", 70, 69, "exportname70"},
    {"dataexport7", "¦", 10, 9, "exportstring70"},   {"datafriend2", "¦", 40, 0, "friendstring41"},
    {"databg10", "¦", 10, 9, "bgstring100"},         {"datamovie1", "¦", 10, 1, "moviestring2"},
    {"featstringx", "|¦|", 3, 2, "savegift"},
  };
  // clang-format on
  int value = 7000;
  // Each row gets a number not used before, starting at 7001, so a match cannot be left over from
  // an earlier row. Keys that hold ten slots count from 1: slotstring61 is entry 0 of dataslot7,
  // as (61 - 1) / 10 + 1 = 7.
  for (const auto& place : places) {
    findField(game, place.field)->setNumber(++value);
    saveAll(game);
    const std::string text = stored(place.key);
    const auto entries = split(text, place.separator);
    // Stops the test on a wrong count, which also keeps the index below within the entries.
    ASSERT_EQ(entries.size(), place.entries) << place.key;
    EXPECT_EQ(entries[place.index], std::to_string(value)) << place.field;
  }
}

TEST_F(SaveStore, EveryKeyComesBackAsWritten) {
  const auto keys = allKeys();
  ASSERT_EQ(keys.size(), 74u);
  int count = 0;
  for (const StoreKey& key : keys) {
    // Texts carry a character outside ASCII, a line break and a running number, so that a swap of
    // two texts shows. Numbers are 2, a value that the range check on loading leaves as it is.
    for (const Field& member : key.members) member.setText(member.isText() ? "花\n" + std::to_string(++count) : "2");
  }
  saveAll(game);
  std::vector<std::string> written;
  // Taken before the restart, since write() afterwards gives what was loaded.
  for (const StoreKey& key : keys) written.push_back(key.write());

  restart();
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].write(), written[i]) << keys[i].name;
}

TEST_F(SaveStore, NothingIsStoredBeforeTheFullSaveOrReadAfterADeleteAll) {
  game.account.gems = 50;
  // No full save has been made yet, so leaving must not create a key.
  saveBeforeLeaving(game);
  EXPECT_EQ(stored("datastring1"), "(absent)");

  saveAll(game);
  resetdata(game);
  // Leaving after a delete-all must not put the account back; otherwise the 50 gems would return.
  saveBeforeLeaving(game);
  restart();
  EXPECT_EQ(game.account.firsttime, SavedGame::none);
  EXPECT_EQ(game.account.gems, 0);
}

TEST_F(SaveStore, LeavingKeepsTheAccount) {
  saveAll(game);
  game.account.gems = 50;
  saveBeforeLeaving(game);
  restart();
  EXPECT_EQ(game.account.gems, 50);
}

TEST_F(SaveStore, ARefusedWriteIsReportedAndGoesWithTheNext) {
  game.records.slotstring[300] = "kept";
  {
    // The disk is full for as long as this object lives; the end of the block lets writes through
    // again.
    const tests::FullDisk full;
    saveAll(game);
  }
  EXPECT_THAT(device.logLines, Contains(StartsWith("save failed: ")));
  EXPECT_THAT(device.logLines, Not(Contains(StartsWith("game saved"))));

  // The refused entries wait and go out with this later save; saveAll is not called again.
  savex5(game);
  restart();
  EXPECT_EQ(game.records.slotstring[300], "kept");
}

TEST_F(SaveStore, OnlyTheFirstRefusalOfARunIsToldAndNoGroupOfItIsLost) {
  static int told = 0;
  game.hooks.saveRefused = [](GameState&) { ++told; };
  saveAll(game);
  // Four saves are refused in each pass, yet told rises by one: to 1, then to 2. The save that
  // succeeds between the passes ends the run of refusals, so the next refusal is told anew.
  for (const int run : {1, 2}) {
    {
      const tests::RefusingDisk refusing(SQLITE_FULL);
      game.records.slotstring[300] = "slot " + std::to_string(run);
      saveSlots(game);
      game.studio.bgstring[1] = "scene " + std::to_string(run);
      savex4(game);
      game.account.gems = run;
      savex(game);
      savex3(game);
      EXPECT_EQ(told, run);
      EXPECT_EQ(game.records.saveRefused, Flag::on);
    }
    // Carries the groups refused above as well, and lowers the flag.
    savex5(game);
    EXPECT_EQ(game.records.saveRefused, Flag::off);
  }
  restart();
  EXPECT_EQ(game.records.slotstring[300], "slot 2");
  EXPECT_EQ(game.studio.bgstring[1], "scene 2");
  EXPECT_EQ(game.account.gems, 2);
}

// Only the full save stores records, together with the mark 2, and only a delete-all lowers it to 1.
TEST_F(SaveStore, AnyOtherMarkBesideSavedRecordsIsDamageAndTheGameLoads) {
  game.records.slotstring[11] = "mine";
  saveAll(game);
  const struct {
    const char* mark;
    bool loads;
  } marks[] = {{"2", true}, {"1", false}, {"0", true},  {"x", true},
               {"", true},  {"3", true},  {"-2", true}, {"2x", true}};
  // The records must stay in the store when mark 1 keeps them from loading, because the next row,
  // mark 0, expects "mine" again.
  for (const auto& [mark, loads] : marks) {
    damage("firsttime", mark);
    restart();
    EXPECT_EQ(game.records.slotstring[11] == "mine", loads) << mark;
    EXPECT_EQ(game.account.firsttime, loads ? SavedGame::marked : SavedGame::none) << mark;
  }

  // Without a mark at all.
  const platform::TemporaryFolder folder;
  {
    platform::HeadlessPlatform other({.store = folder.path()});
    // The mark is not among these keys, so the copied store has records but no mark.
    for (const StoreKey& key : allKeys()) other.store().set(key.name, stored(key.name));
    ASSERT_TRUE(other.store().flush().written);
  }
  const Start start(folder.path(), stage);
  EXPECT_EQ(start.game.records.slotstring[11], "mine");
  EXPECT_EQ(start.game.account.firsttime, SavedGame::marked);
}

TEST_F(SaveStore, ADamagedStoreLoadsWhatCameBackAndSaysWhat) {
  const platform::TemporaryFolder folder;
  const std::string file = folder.path() + "/" + platform::kStoreFile;
  {
    Start first(folder.path(), stage);
    first.game.records.slotstring[15] = "older";
    first.game.account.gems = 40;
    saveAll(first.game);
  }
  {
    Start second(folder.path(), stage);  // It keeps a copy of the store it found.
    EXPECT_EQ(second.game.records.damage.untold, Flag::off);
    // Together with the nine other records of its key this is too long for one page of 4096 bytes,
    // so part of the entry lies on overflow pages, which can be zeroed without touching other
    // entries.
    second.game.records.slotstring[15] = std::string(3000, 'n');
    second.game.account.gems = 50;
    saveSlots(second.game);
    savex(second.game);
    savex5(second.game);
  }
  tests::StorePages pages(file);
  pages.zero(pages.overflowHolding(std::string(500, 'n')));
  pages.save();

  const Start third(folder.path(), stage);
  const StoreDamage& damage = third.game.records.damage;
  EXPECT_EQ(damage.untold, Flag::on);
  EXPECT_EQ(third.game.records.slotstring[15], "older");
  // The account comes from the file itself, with the second run's 50 gems, while slot 15 falls
  // back to the copy, which is one run older.
  EXPECT_EQ(third.game.account.gems, 50);
  // The sixteen characters of a new game and the one made in slot 15; the copy gave it back as it was.
  EXPECT_EQ(damage.characters, 17);
  EXPECT_EQ(damage.charactersFromCopy, 1);
  EXPECT_EQ(damage.charactersLost, 0);
  EXPECT_EQ(damage.characterRecords, Recovered::fromCopy);
  EXPECT_EQ(damage.account, Recovered::whole);
  EXPECT_EQ(damage.poses, Recovered::whole);
}

TEST_F(SaveStore, WhatNeitherTheFileNorTheCopyGivesIsToldLost) {
  const platform::TemporaryFolder folder;
  const std::string file = folder.path() + "/" + platform::kStoreFile;
  {
    Start first(folder.path(), stage);
    first.game.records.posestring[1] = std::string(3000, 'p');
    first.game.records.slotstring[300] = std::string(3000, 'q');
    // Only one start has run before the damage. It found no store to copy, so there is nothing to
    // fall back on.
    saveAll(first.game);
  }
  tests::StorePages pages(file);
  pages.zero(pages.overflowHolding(std::string(500, 'p')));
  pages.zero(pages.overflowHolding(std::string(500, 'q')));
  pages.save();

  const Start second(folder.path(), stage);
  const StoreDamage& damage = second.game.records.damage;
  EXPECT_EQ(damage.untold, Flag::on);
  EXPECT_EQ(damage.poses, Recovered::lost);
  EXPECT_EQ(damage.characterRecords, Recovered::lost);
  EXPECT_EQ(damage.characters, 16);
  EXPECT_EQ(damage.charactersFromCopy, 0);
  // Slot 300 shares its key with slots 291 to 299, and losing the entry loses the whole ten. The
  // sixteen main characters lie under other keys and still count as present.
  EXPECT_EQ(damage.charactersLost, 10);
  EXPECT_EQ(second.game.account.firsttime, SavedGame::marked);
}

TEST_F(SaveStore, AFolderRemovedWhileTheGameRunsIsWrittenAgainWithEverything) {
  game.records.slotstring[300] = "stored before";
  saveAll(game);
  // Takes the store away under the running game. The saves below must create it again, including
  // slot 300, which has not been edited since.
  std::filesystem::remove_all(device.storeFolder());
  game.records.slotstring[299] = "edited after";
  game.account.gems = 70;
  savex(game);
  saveSlots(game);
  EXPECT_EQ(game.records.saveRefused, Flag::off);
  restart();
  EXPECT_EQ(game.records.slotstring[300], "stored before");
  EXPECT_EQ(game.records.slotstring[299], "edited after");
  EXPECT_EQ(game.account.gems, 70);
  EXPECT_EQ(game.records.damage.untold, Flag::off);
}

TEST_F(SaveStore, WhatADamagedKeyLacksIsAsOnAFirstRun) {
  const RecordFields firstRun = game.records;
  game.records.slotstring[11] = "mine";
  saveAll(game);
  // Gives two entries where the key has eight: charstring 1 and 2 are read, and from 3 on the
  // first-run records stay.
  damage("datachar1", "first¦second");
  damage("dataslot1", "");
  // Four entries, the last being accname at index 3. The text ends before musicvolume, which keeps
  // its start value of 7.
  damage("datastring1", "1|123|secret|Robin");
  restart();

  EXPECT_EQ(game.records.charstring[2], "second");
  EXPECT_EQ(game.records.charstring[3], firstRun.charstring[3]);
  EXPECT_EQ(game.records.slotstring[1], firstRun.slotstring[1]);
  EXPECT_EQ(game.records.slotstring[11], "mine");
  EXPECT_EQ(game.account.accname, "Robin");
  EXPECT_EQ(game.account.musicvolume, 7);
}

TEST_F(SaveStore, AMarkWithoutKeysLoadsAsANewGame) {
  const RecordFields firstRun = game.records;
  // No full save was made, so the store holds the mark and no records.
  damage("firsttime", "2");
  restart();
  EXPECT_EQ(game.account.firsttime, SavedGame::marked);
  EXPECT_EQ(game.records.charstring, firstRun.charstring);
}

TEST_F(SaveStore, StoredChoicesAreBroughtIntoRange) {
  const std::tuple<const char*, int, int> cases[] = {
      {"slot", INT_MIN, 1}, {"slotmain", 0, 1}, {"lang", 99, 22},       {"musicvolume", -1, 0},  {"layout", 0, 1},
      {"bgmusic", 7, 6},    {"favset", 16, 15}, {"studiobgslot", 0, 1}, {"bggradalpha2", 21, 20}};
  // A number out of range comes back as the nearest end of its range: lang 99 as 22, slot INT_MIN
  // as 1.
  for (const auto& [name, bad, good] : cases) findField(game, name)->setNumber(bad);
  saveAll(game);
  restart();
  for (const auto& [name, bad, good] : cases) EXPECT_EQ(findField(game, name)->number(), good) << name;
}

TEST_F(SaveStore, ASeparatorInsideAnEntryShiftsNoOther) {
  // The broken bar separates records within a key, so it is stored as a slash; the plain bar
  // belongs to the record and stays.
  game.records.charstring[1] = "a¦b|1";
  game.records.charstring[2] = "next";
  // Here the separator is the three characters |¦|, and two of them overlap on the middle bar.
  // Both broken bars must survive, and savegift must still be found as the third entry.
  game.community.savefeat = "x|¦|¦|y";
  game.community.savegift = "gifts";
  saveAll(game);
  restart();
  EXPECT_EQ(game.records.charstring[1], "a/b|1");
  EXPECT_EQ(game.records.charstring[2], "next");
  EXPECT_EQ(getMatchCount(game.community.savefeat, kBrokenBar), 2);
  EXPECT_EQ(game.community.savegift, "gifts");
}

}  // namespace
}  // namespace dollvane::records
