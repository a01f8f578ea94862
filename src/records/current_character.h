#pragma once

#include <string>

#include "state/game_state.h"

namespace dollvane::records {

// The way between the working character, `game.character`, and the records that are kept. Nothing here draws.

/// The record in a main or storage slot.
std::string& slotRecord(GameFields& game, SlotKind kind, int number);
/// The record in the slot that `slot` and `slotmain` name.
std::string& currentSlotRecord(GameFields& game);

/// Reads the record that `chartype` and `slot` name into the working character: all of it, or with `docopy` on what
/// `copystyle` and `colorstyle` choose. A slot that does not exist changes nothing.
void getplayerstring(GameState& game);
/// Sets `chartype` back to the current slot and reads it, as is due after other characters have been drawn.
void readCurrentSlot(GameState& game);
/// Writes the working character into the current slot, and all slots to the device.
void saveplayerstring(GameState& game);

/// Reads pose `posepick` into the working character. A number that names no pose changes nothing.
void getposestring(GameState& game);
/// Writes the working character's pose into the player's pose `posex`, if that is one, and the poses to the device.
void saveposestring(GameState& game);

}  // namespace dollvane::records
