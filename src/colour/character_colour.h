#pragma once

#include <string>

#include "state/game_state.h"

namespace dollvane::colour {

/// Paints each role button of the colour page in the colour of its slot.
void colupdate(GameState& game);

/// Gives the slot in `choosecolor` a colour, and shows it on the buttons and on the character.
void applyToCharacter(GameState& game, const std::string& hexc);

}  // namespace dollvane::colour
