#pragma once

#include "state/game_state.h"

namespace dollvane::home {

/// The scene in which the first eight main characters stand together.
void addLifeScripts(GameState& game);

/// Writes the account name and the star total.
void updatelifename(GameState& game);
/// Arranges the scene for the layout and draws the eight.
void updatelifechars(GameState& game);
/// While the customizer is closed at home, places the eight under the stage's `ahead()` as the scene will show them,
/// since they are the costliest part of going there.
void placeLifeAhead(GameState& game);

}  // namespace dollvane::home
