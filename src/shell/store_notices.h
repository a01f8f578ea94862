#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// Flashes, in any scene, that the game could not be saved.
void showSaveRefused(GameState& game);

/// Shows, over the first title of a start that found the store damaged, what came back of it.
void addStoreNoticeScripts(GameState& game);

}  // namespace dollvane::shell
