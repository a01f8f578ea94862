#pragma once

#include "state/game_state.h"

namespace dollvane::community {

/// Reads the offline code `typeofflinecode` into the current slot.
void importoc2(GameState& game);

}  // namespace dollvane::community
