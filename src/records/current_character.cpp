/*
 * Moves characters and poses between the working character and the kept records. A read turns
 * `chartype` into a pointer to one record, running a hook first for presets and catalogue units,
 * and then parses that record; a null pointer ends it with nothing changed. A write goes into the
 * record fields first and from there through the save store to the device.
 */
#include "records/current_character.h"

#include "platform/platform.h"
#include "records/character_record.h"
#include "records/save_store.h"

namespace dollvane::records {
namespace {

// Slots count from 1. A number outside the chosen family gives null, which getplayerstring takes
// as nothing to read.
const std::string* existingSlot(GameState& game, SlotKind kind) {
  const int slot = game.account.slot;
  const int count = kind == SlotKind::main ? kMainSlotCount : kStorageSlotCount;
  return slot >= 1 && slot <= count ? &slotRecord(game, kind, slot) : nullptr;
}

const std::string* sourceRecord(GameState& game) {
  switch (game.records.chartype) {
    case CharacterSource::currentSlot:
      game.platform.log("get normal");
      return existingSlot(game, game.account.slotmain);
    case CharacterSource::mainSlot: return existingSlot(game, SlotKind::main);
    case CharacterSource::storageSlot: return existingSlot(game, SlotKind::storage);
    // The hook has to run before the parse, so that `pdata` is read as the hook leaves it. The
    // catalogue unit works the same way with `udata`.
    case CharacterSource::preset: game.hooks.pickpresetgo(game); return &game.presets.pdata;
    case CharacterSource::importedCode: return &game.community.importedcode;
    case CharacterSource::typedCode: return &game.community.typeofflinecode;
    case CharacterSource::catalogueUnit: game.hooks.pickunitgo(game); return &game.wenza.udata;
    case CharacterSource::featured: game.platform.log("get feat"); return &game.community.featstring;
    case CharacterSource::drawnUnit: game.platform.log("get wenza"); return &game.wenza.unitstring;
    case CharacterSource::undo: return &game.editor.undostring;
  }
  return nullptr;
}

}  // namespace

std::string& slotRecord(GameFields& game, SlotKind kind, int number) {
  return kind == SlotKind::main ? game.records.charstring[number] : game.records.slotstring[number];
}

std::string& currentSlotRecord(GameFields& game) { return slotRecord(game, game.account.slotmain, game.account.slot); }

void getplayerstring(GameState& game) {
  const std::string* record = sourceRecord(game);
  if (!record) return;
  if (game.records.docopy == Flag::on) {
    readCharacter(*record, game.character, game.records.copystyle, game.records.colorstyle);
  } else {
    readCharacter(*record, game.character);
  }
}

void readCurrentSlot(GameState& game) {
  game.records.chartype = CharacterSource::currentSlot;
  // `docopy` still counts here: while it is on, only the chosen fields come from the slot and the
  // others stay as they were.
  getplayerstring(game);
}

void saveplayerstring(GameState& game) {
  currentSlotRecord(game) = writeCharacter(game.character);
  saveSlots(game);
}

void getposestring(GameState& game) {
  const RecordFields& records = game.records;
  if (records.posestring.has(records.posepick)) readPose(records.posestring[records.posepick], game.character);
}

void saveposestring(GameState& game) {
  const int pose = game.character.posex;
  // Poses above kOwnPoseCount belong to the library, which loadsecond builds again, so they are
  // not written over. The save below runs in either case.
  if (pose >= 1 && pose <= kOwnPoseCount) game.records.posestring[pose] = writePose(game.character);
  savex1(game);
}

}  // namespace dollvane::records
