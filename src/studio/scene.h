#pragma once

#include "state/game_state.h"

namespace dollvane::studio {

/// The bar shows half of the main slots at a time.
inline constexpr int kCellCount = 8;

/// The main slot that a cell of the bar stands for.
inline int slotOfCell(const StudioFields& studio, int cell) { return cell + kCellCount * (studio.studioslotshow - 1); }

/// Puts the name of the selected character into `studioname`.
void readSelectedName(GameState& game);

/// Places, turns and sizes the rigs by their fields, and stacks them: the lower on the screen, the further in front.
void placeRigs(GameState& game);

/// What follows every change: brings the rigs, the bar and the info panel in line with the fields, and stores them.
void updatestudio(GameState& game);

/// Hides the bar and the info panel, and lets the blocker take every touch, while `movemode` or `viewmode` is on.
void showControls(GameState& game);

}  // namespace dollvane::studio
