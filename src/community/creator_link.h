#pragma once

#include "state/game_state.h"

namespace dollvane::community {

/// The pop-up `videolinkx`, at home and in the featured scene.
void addCreatorLinkScripts(GameState& game);

}  // namespace dollvane::community
