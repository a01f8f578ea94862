#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

enum class Notice { notAvailableYet, networkFailure };

/// Flashes a message, without a sound, in a scene that places `comingsoon`.
void showNotice(GameState& game, Notice notice);

}  // namespace dollvane::shell
