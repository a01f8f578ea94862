#pragma once

#include "state/game_state.h"

namespace dollvane::home {

/// The zoom panel, and the release catcher that ends a view mode.
void addCameraScripts(GameState& game);

/// Shows the character alone until the next touch ends.
void enterViewMode(GameState& game, ViewMode mode);

}  // namespace dollvane::home
