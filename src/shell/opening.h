#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// The way from the first frame to the title: start values, the maker's intro, the loading fade and the load.
void addOpeningScripts(GameState& game);

/// Forgets the saved game and starts again from the opening, as on a first run.
void deleteAllAndRestart(GameState& game);

}  // namespace dollvane::shell
