/*
 * Keeps the saved game on the device and brings it back into the fields. Saving has two steps:
 * keys are set in the store, and a forced write then sends all pending keys together. Loading is
 * decided by a mark under a key of its own; it seeds first-run values, lays the stored keys over
 * them and brings the options into range. Damage is assessed after that, because the assessment
 * looks at the loaded fields.
 */
#include "records/save_store.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/store.h"
#include "records/seeding.h"
#include "records/store_damage.h"
#include "records/store_layout.h"
#include "state/numbers.h"

namespace dollvane::records {
namespace {

constexpr const char* kMarkKey = "firsttime";

void setMark(GameState& game, SavedGame mark) {
  game.platform.store().set(kMarkKey, std::to_string(static_cast<int>(mark)));
}

void setKeys(GameState& game, StoreGroup group) {
  for (const StoreKey& key : storeKeys(game, group)) game.platform.store().set(key.name, key.write());
}

bool forceWrite(GameState& game) {
  const platform::WriteResult result = game.platform.store().flush();
  if (result.written) {
    game.records.saveRefused = Flag::off;
    return true;
  }
  game.platform.log("save failed: " + result.error);
  if (game.records.saveRefused == Flag::off) {
    // The flag goes on before the hook is called, so a refused save that the hook itself starts
    // does not call the hook again.
    game.records.saveRefused = Flag::on;
    game.hooks.saveRefused(game);
  }
  return false;
}

/// Whether any key of a saved game is in the store.
bool holdsSavedRecords(GameState& game) {
  for (const StoreGroup group : kStoreGroups) {
    for (const StoreKey& key : storeKeys(game, group)) {
      // A key counts by being there, even with an empty value. The mark's own key is not among
      // those of the groups.
      if (game.platform.store().get(key.name)) return true;
    }
  }
  return false;
}

void saveGroups(GameState& game, std::initializer_list<StoreGroup> groups) {
  // Every group is set before the single forced write, so that a character moved between groups is
  // stored in both places or in neither.
  for (const StoreGroup group : groups) setKeys(game, group);
  if (!forceWrite(game)) return;
  for (const StoreGroup group : groups) {
    const int number = static_cast<int>(group);
    game.platform.log(number == 1 ? "game saved" : "game saved " + std::to_string(number));
  }
}

template <class T>
void keepWithin(T& value, T least, T most) {
  value = std::clamp(value, least, most);
}

void bringIntoRange(GameState& game) {
  AccountFields& account = game.account;
  // Clamping an enumeration goes by the order of its enumerators, so the two bounds here and below
  // must stay the first and the last valid ones.
  keepWithin(account.slotmain, SlotKind::main, SlotKind::storage);
  if (!game.records.slotstring.has(account.slot)) {
    account.slot = 1;
    account.slotmain = SlotKind::main;
  }
  keepWithin(account.lang, 1, kLanguageCount);
  keepWithin(account.musicvolume, 0, kMaxVolume);
  keepWithin(account.sfxvolume, 0, kMaxVolume);
  keepWithin(account.lag, QualityMode::normal, QualityMode::low);
  keepWithin(account.layout, ScreenLayout::portrait, ScreenLayout::wide);
  // The limits have to be filled in before a load: std::clamp needs an upper bound that is not
  // below the lower one, so `maxbg` must be at least 1.
  keepWithin(account.bg, 1, game.limits.maxbg);
  keepWithin(account.bgmusic, 0, game.limits.maxmusic);
  keepWithin(account.bggrad, 1, kGradientCount);
  for (int& alpha : account.bggradalpha) keepWithin(alpha, 0, kOpaque);
  keepWithin(account.studiobgslot, 1, game.studio.bgstring.size());
  keepWithin(game.colour.favset, 1, game.colour.fcolor.size());
}

void loadSavedGame(GameState& game) {
  // This has to come before the keys are read. Reading leaves the fields of a missing key, and
  // those past the end of a short one, untouched, so they keep the seeded values; seeding later
  // would wipe what was loaded.
  seedFirstRun(game);
  for (const StoreGroup group : kStoreGroups) {
    for (const StoreKey& key : storeKeys(game, group)) key.read(game.platform.store().get(key.name).value_or(""));
  }
  // Whatever a damaged account record says: an unmarked game would be seeded over.
  game.account.firsttime = SavedGame::marked;
  bringIntoRange(game);
  game.platform.log("save = " + std::to_string(game.community.savefeat.size()) + " bytes of featured characters");
}

}  // namespace

void savex(GameState& game) {
  if (game.account.firsttime != SavedGame::marked) return;
  setMark(game, SavedGame::marked);
  setKeys(game, StoreGroup::account);
}

void savex1(GameState& game) { saveGroups(game, {StoreGroup::mainSlots}); }
void savex3(GameState& game) { saveGroups(game, {StoreGroup::history}); }
void savex4(GameState& game) { saveGroups(game, {StoreGroup::studio}); }
void savex5(GameState& game) { saveGroups(game, {StoreGroup::feed}); }

void saveSlots(GameState& game) { saveGroups(game, {StoreGroup::mainSlots, StoreGroup::storageSlots}); }

void saveAll(GameState& game) {
  using enum StoreGroup;
  // The mark goes on first, since savex does nothing without it. The account keys that savex sets
  // are still pending and go out with the forced write in saveGroups.
  game.account.firsttime = SavedGame::marked;
  savex(game);
  saveGroups(game, {mainSlots, storageSlots, history, studio, feed});
}

void saveBeforeLeaving(GameState& game) {
  savex(game);
  // Also without a saved game: a delete-all that the device refused may still be pending.
  forceWrite(game);
}

void loadall(GameState& game) {
  const SavedGame mark{toWhole(game.platform.store().get(kMarkKey).value_or(""))};
  // A delete-all changes the mark and leaves the record keys in the store. This early return is
  // what keeps those records from being loaded again.
  if (mark == SavedGame::none) return game.platform.log("game loaded");
  // Only the full save writes records, and it marks them, so records without the mark have a damaged mark.
  if (mark == SavedGame::marked || holdsSavedRecords(game)) loadSavedGame(game);
  assessDamage(game);
  game.platform.log("game loaded");
}

void resetdata(GameState& game) {
  game.shell.endopening = Flag::off;
  // With the field unmarked, savex stores nothing and so cannot put the mark back, and loadfirst
  // seeds a new game at the next title entry.
  game.account.firsttime = SavedGame::none;
  setMark(game, SavedGame::none);
  forceWrite(game);
}

}  // namespace dollvane::records
