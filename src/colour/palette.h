#pragma once

#include "display/clip.h"
#include "state/game_state.h"

namespace dollvane::colour {

/// Readies the colour page's grid of fixed colours, which applies whichever cell the finger strokes.
void setUpPalette(GameState& game, display::Clip& customizer);

}  // namespace dollvane::colour
