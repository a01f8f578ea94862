#pragma once

#include "state/game_state.h"

namespace dollvane::home {

/// The gain animation.
void addGemScripts(GameState& game);

}  // namespace dollvane::home
