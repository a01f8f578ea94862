#pragma once

#include "display/clip.h"
#include "state/game_state.h"

namespace dollvane::shell {

/// Shows the settings on the options window's first tab and wires its controls, the language picker and the
/// delete-all dialog among them. A change takes effect at once and is stored with the account.
void setUpOptionsTab(GameState& game, display::Clip& tab);

}  // namespace dollvane::shell
