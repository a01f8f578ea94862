#pragma once

#include "state/game_state.h"

namespace dollvane::wenza {

/// The show of a draw that is already paid and stored. The cards flip in and are revealed one by one; a new or rare
/// unit holds the show up for a pop-up of its own.
void addResultsScene(GameState& game);

}  // namespace dollvane::wenza
