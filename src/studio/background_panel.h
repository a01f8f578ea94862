#pragma once

#include "state/game_state.h"

namespace dollvane::studio {

/// Shows the studio's background as its fields describe it.
void updatestudiobg(GameState& game);

/// Brings the tabs of the panel `studiobg` to life.
void addBackgroundPanelScripts(GameState& game);

}  // namespace dollvane::studio
