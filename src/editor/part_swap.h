#pragma once

#include "state/game_state.h"

namespace dollvane::editor {

/// Shows and wires the swap buttons of the open asset page. Each exchanges two of its parts and stores the character.
void checkswitch(GameState& game);

}  // namespace dollvane::editor
