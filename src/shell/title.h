#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// The title: its set-up, its animation and its three ways on.
void addTitleScripts(GameState& game);

}  // namespace dollvane::shell
