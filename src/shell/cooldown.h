#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// Starts the five seconds that must pass between two exports or imports, or starts them again.
void adddatatime(GameState& game);

inline bool coolingDown(const GameState& game) { return game.community.datatimer > 0; }

}  // namespace dollvane::shell
