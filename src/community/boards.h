#pragma once

#include "state/game_state.h"

namespace dollvane::community {

/// The featured scene: one entry at a time of the weekly board or the creators' board.
void addBoardScripts(GameState& game);

}  // namespace dollvane::community
