/*
 * Checks how the current character is read from its possible sources and saved to its slot, and
 * what a new game is filled with. The choices in game.account and game.records decide which text
 * is read into game.character or written from it. The save test restarts the game to see what
 * reached the store.
 */
#include "records/current_character.h"

#include "records/built_in.h"
#include "records/character_record.h"
#include "records/started_game.h"
#include "state/fields.h"
#include "state/text.h"

namespace dollvane::records {
namespace {

using CurrentCharacter = StartedGame;

TEST_F(CurrentCharacter, EachSourceReadsItsOwnText) {
  using enum CharacterSource;
  const std::pair<CharacterSource, const char*> sources[] = {
      {currentSlot, "slotstring7"},   {mainSlot, "charstring7"},      {storageSlot, "slotstring7"},
      {importedCode, "importedcode"}, {typedCode, "typeofflinecode"}, {featured, "featstring"},
      {drawnUnit, "unitstring"},      {undo, "undostring"},           {preset, "pdata"},
      {catalogueUnit, "udata"}};
  // Each source text is its own field's name, which a read puts into namex, so namex shows where
  // the read went. Neighbouring rows differ, so a source that read nothing would leave the
  // previous name and fail.
  for (const auto& [source, field] : sources) findField(game, field)->setText(field);
  game.presets.pdata = game.wenza.udata = "not looked up";
  // The texts set above must be replaced by these hooks before the read, or namex would be "not
  // looked up".
  game.hooks.pickpresetgo = [](GameState& game) { game.presets.pdata = "pdata"; };
  game.hooks.pickunitgo = [](GameState& game) { game.wenza.udata = "udata"; };
  game.account.slot = 7;
  game.account.slotmain = SlotKind::storage;
  // A whole read pays no heed to the scope.
  game.records.copystyle = CopyScope::hair;

  for (const auto& [source, field] : sources) {
    game.records.chartype = source;
    getplayerstring(game);
    EXPECT_EQ(game.character.namex, field);
  }
}

TEST_F(CurrentCharacter, ASlotOrPoseThatDoesNotExistChangesNothing) {
  const Character before = game.character;
  // One past the sixteen main slots; among the 300 storage slots it would exist.
  game.account.slot = 17;
  readCurrentSlot(game);
  game.records.posepick = 501;
  getposestring(game);
  EXPECT_EQ(game.character, before);
}

TEST_F(CurrentCharacter, ASavedCharacterAndItsPoseSurviveACrash) {
  game.account.slot = 300;
  game.account.slotmain = SlotKind::storage;
  // The slot choice is set before this save so that the restarted game comes back to storage slot
  // 300.
  saveAll(game);
  const auto mainSlots = game.records.charstring;
  readCurrentSlot(game);
  game.character.profilex = "two\nlines";
  game.character.posex = 300;
  game.character[PartId::arm1].rot = 77;
  saveplayerstring(game);
  saveposestring(game);
  const Character saved = game.character;

  // No full save follows the edits, so saveplayerstring and saveposestring must have stored them.
  restart();
  readCurrentSlot(game);
  EXPECT_EQ(game.character, saved);
  EXPECT_EQ(game.records.posestring[300], writePose(saved));
  EXPECT_EQ(game.records.charstring, mainSlots);
}

TEST_F(CurrentCharacter, ALibraryPoseIsNeverOverwritten) {
  game.character.posex = 301;
  saveposestring(game);
  EXPECT_EQ(game.records.posestring[301], builtInPose(art.folder(), 2));
}

using Seeding = StartedGame;

TEST_F(Seeding, FillsEveryFamilyWithWholeRecords) {
  for (const std::string& record : game.records.charstring) EXPECT_EQ(getMatchCount(record, kBar), 1036);
  EXPECT_TRUE(game.records.slotstring[300].starts_with("NewCharacter|Creator|2/2|20|They/Them|"));
  EXPECT_EQ(getMatchCount(game.studio.moviestring[100], kBar), 868);
  EXPECT_EQ(game.studio.bgstring[1].size(), 2258u);

  // The pairs lie at the edges of ranges: 19 has a built-in pose of its own while 20 falls back to
  // 1, 301 shares pose 2 with 302, 324 repeats 18, and 325 falls back to 1 again.
  const std::pair<int, int> poses[] = {{1, 1},   {19, 19},  {20, 1},   {300, 1}, {301, 2}, {302, 2},
                                       {303, 3}, {318, 18}, {324, 18}, {325, 1}, {500, 1}};
  for (const auto& [number, builtIn] : poses) {
    EXPECT_EQ(game.records.posestring[number], builtInPose(art.folder(), builtIn)) << number;
  }
}

}  // namespace
}  // namespace dollvane::records
