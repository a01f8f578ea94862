#pragma once

#include "state/game_state.h"

namespace dollvane::editor {

/// Opens the pose page's pop-up that copies the character's pose as a text, and takes in a typed one.
void openPoseCode(GameState& game);

/// Offers the pop-up's import button if `typeposecode` has the fields of a whole pose, whatever they hold.
void checkposecount(GameState& game);

}  // namespace dollvane::editor
