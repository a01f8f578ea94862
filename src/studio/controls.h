#pragma once

#include "state/game_state.h"

namespace dollvane::studio {

/// Attaches the bar, the info panel, and the drag that moves the selected character.
void attachControls(GameState& game);

}  // namespace dollvane::studio
