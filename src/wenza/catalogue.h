#pragma once

#include "state/game_state.h"

namespace dollvane::wenza {

// The units are the prizes of the draw: the characters of art/characters/tables/units.txt, numbered by tier.

/// Puts the record of unit `slot` into `udata`. A number that holds no character gives a placeholder, and one that is
/// no unit number changes nothing.
void pickunitgo(GameState& game);

/// Reads a unit into the working character, and its record into `udata`, and draws it on the scene's large rig. The
/// current slot stays what it was.
void showUnitLarge(GameState& game, int unit);
/// The same on one of the scene's cards.
void showUnitOnCard(GameState& game, int unit, int card, RigKind kind);

}  // namespace dollvane::wenza
