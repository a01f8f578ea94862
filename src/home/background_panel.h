#pragma once

#include "state/game_state.h"

namespace dollvane::home {

/// The panel in which the player chooses the home background and the music.
void addBackgroundPanelScripts(GameState& game);

/// Shows the home background as the account describes it.
void updatebg(GameState& game);

}  // namespace dollvane::home
