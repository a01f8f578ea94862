#pragma once

#include "state/game_state.h"

namespace dollvane::studio {

void install(GameState& game);

/// Draws the whole studio anew and stores it, as is due when the main slots have changed.
void loadstudio(GameState& game);

}  // namespace dollvane::studio
