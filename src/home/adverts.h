#pragma once

#include "state/game_state.h"

namespace dollvane::home {

/// The offer of a rewarded video, the overlay of an interstitial, and the picture of the game's own adverts.
void addAdvertScripts(GameState& game);

/// On every visit to the home scene: readies the service, and allows one more video to be watched to its reward.
void setUpAdverts(GameState& game);

}  // namespace dollvane::home
