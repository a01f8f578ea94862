#pragma once

#include "state/game_state.h"

namespace dollvane::wenza {

/// The scene that shows the owned units by tier and page, and stores the one picked into a slot.
void addCollectionScene(GameState& game);

}  // namespace dollvane::wenza
