#pragma once

#include "state/game_state.h"

namespace dollvane::wenza {

/// Whether the player has the gems for `totalwenza` pulls. If not, the scene's notice says so.
bool checkPrice(GameState& game);

/// If the gems suffice: pays for `totalwenza` pulls, makes them, stores payment and prizes as one write, and leaves
/// for the results.
void checkwenza(GameState& game);

/// Clears what the last draw left for its show.
void forgetPulls(WenzaFields& wenza);

}  // namespace dollvane::wenza
