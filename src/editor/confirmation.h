#pragma once

#include <functional>

#include "state/game_state.h"

namespace dollvane::editor {

/// What overwrites so much of the character that the player is asked first.
enum class ConfirmRequest { applyPreset = 1, colourAll = 3, resetAllAdjustments = 4 };

/// Runs `action` if the player agrees. Once they have, it asks no more until the page is entered again.
void confirmThen(GameState& game, ConfirmRequest request, std::function<void()> action);

}  // namespace dollvane::editor
