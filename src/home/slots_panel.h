#pragma once

#include "state/game_state.h"

namespace dollvane::home {

/// The panel in which the player picks the current slot, swaps two, or chooses where a new character goes.
void addSlotsPanelScripts(GameState& game);

}  // namespace dollvane::home
