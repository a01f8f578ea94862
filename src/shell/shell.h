#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// Adds the frame scripts and handlers of the shell. The game starts when the main timeline is then opened.
void install(GameState& game);

}  // namespace dollvane::shell
