#pragma once

#include "state/game_state.h"

namespace dollvane::community {

/// The home scene's buttons for the mailbox, the weekly board and the creators' board.
void mailbtx(GameState& game);
void fashionbtx(GameState& game);
void wenzatubebtx(GameState& game);

}  // namespace dollvane::community
