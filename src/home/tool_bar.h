#pragma once

#include "state/game_state.h"

namespace dollvane::home {

/// Shows the tool bar as the layout has it, and wires its buttons.
void setUpToolBar(GameState& game);

/// Draws the icons of main slots 1 to 8 and the marker of the current one.
void redrawSlotStrip(GameState& game);

}  // namespace dollvane::home
