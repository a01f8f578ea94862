#pragma once

#include "state/game_state.h"

namespace dollvane::editor {

/// The title, the page arrows, the section buttons, the close button and the slot button. Each stores the character
/// before it acts.
void addPageBarScripts(GameState& game);

}  // namespace dollvane::editor
