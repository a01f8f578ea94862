#pragma once

#include "state/game_state.h"

namespace dollvane::wenza {

/// Adds the unit catalogue, the draw scene, its results and the collection.
void install(GameState& game);

}  // namespace dollvane::wenza
