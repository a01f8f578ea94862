#pragma once

#include "display/clip.h"
#include "state/game_state.h"

namespace dollvane::colour {

void install(GameState& game);

// Every colour of a character that the player can edit has a number, its colour slot. To edit one, put it into
// `choosecolor` and show the customizer's colour page.

inline constexpr int kSkinSlot = 1;  ///< The first of three.
inline constexpr int kTintSlot = 5;
inline constexpr int kAllHairSlot = 272;    ///< The first of six.
inline constexpr int kColourAllSlot = 278;  ///< The first of four.

/// The slot of a part's colour, counted from 1; the hands and the head shape give the skin's. 0 if there is none.
int colourSlotOf(PartId part, int colour = 1);

/// The `choosecolor` of the first of a background's three colours.
inline constexpr int kHomeBackgroundSlot = 1;
inline constexpr int kStudioBackgroundSlot = 4;

/// Opens the scene's pop-up `colorbox` on a background colour. Until it closes, the `panel` that it was opened from is
/// hidden, so that the background can be seen. `refresh` runs at once and after every change.
void openBackgroundPicker(GameState& game, int slot, display::Clip& panel, void (*refresh)(GameState&));

}  // namespace dollvane::colour
