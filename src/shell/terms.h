#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// The terms pop-up, which on a first run is the gate into the game.
void addTermsScripts(GameState& game);

/// Opens them, on the title or the home scene.
void openTerms(GameState& game);

}  // namespace dollvane::shell
