#pragma once

#include "state/game_state.h"

namespace dollvane::wenza {

/// The scene where gems buy a draw: the banner of six-star units, the totals, the help and the two draw buttons.
void addDrawScene(GameState& game);

}  // namespace dollvane::wenza
