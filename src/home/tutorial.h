#pragma once

#include "state/game_state.h"

namespace dollvane::home {

void addTutorialScripts(GameState& game);

/// Starts the guided tour, unless this saved game has ever started it.
void offerTutorial(GameState& game);

}  // namespace dollvane::home
