#pragma once

#include "state/game_state.h"

namespace dollvane::home {

/// The set-up that runs on every visit to the home scene.
void addHomeScripts(GameState& game);

/// Shows the labels of the tool bar and the bottom bar in `lang`.
void translate(GameState& game);

}  // namespace dollvane::home
