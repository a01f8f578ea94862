#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// The options window and its four tabs.
void addOptionsScripts(GameState& game);

}  // namespace dollvane::shell
