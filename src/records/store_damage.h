#pragma once

#include "state/game_state.h"

namespace dollvane::records {

/// After a start on a store that was found damaged, fills `records.damage` with what came back of each kind of data,
/// and marks it to be told. A store found sound leaves it as it is.
void assessDamage(GameState& game);

/// Notes on the device that the player has seen what came back, so that the next start does not tell it again. Until
/// then, every start tells it.
void damageTold(GameState& game);

}  // namespace dollvane::records
