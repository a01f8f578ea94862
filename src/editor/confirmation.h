#pragma once

#include <functional>

#include "state/game_state.h"

namespace dollvane::editor {

/// Runs `action` if the player agrees. Once they have, it asks no more until the page is entered again.
void confirmThen(GameState& game, ConfirmRequest request, std::function<void()> action);

}  // namespace dollvane::editor
