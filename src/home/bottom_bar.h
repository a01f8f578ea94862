#pragma once

#include "state/game_state.h"

namespace dollvane::home {

/// The bar that leads between the home, the studio, the draw and the life scene. A scene sets its frame to a layout.
void addBottomBarScripts(GameState& game);

}  // namespace dollvane::home
