#pragma once

#include "state/game_state.h"

namespace dollvane::editor {

/// Undo, which brings back the character as it was when the page was entered, and the plain-pose view.
void addUndoBarScripts(GameState& game);

}  // namespace dollvane::editor
