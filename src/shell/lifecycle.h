#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// Pauses the game in the background, resumes it, and stores everything before the player leaves.
void followLifecycle(GameState& game);

/// Stores everything and ends the app.
void exitGame(GameState& game);

}  // namespace dollvane::shell
