#pragma once

#include "state/character.h"

namespace dollvane {
struct GameState;
}
namespace dollvane::display {
class Clip;
}

namespace dollvane::render {

/// Gives a copy of doll/icon.svg#icon the character's icon style and colours.
void drawSlotIcon(display::Clip& icon, const Character& character);

/// Draws the working character's icon on the slot button that `openslots` and `slot` choose.
void updatesloticonsgo(GameState& game);

/// Draws the whole row of slot buttons that `openslots` names, and places its marker. The current slot is then the
/// working character again, and the render flags ask for a full redraw.
void updatesloticons(GameState& game);

}  // namespace dollvane::render
