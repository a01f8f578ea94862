#pragma once

#include <string>

#include "state/game_state.h"

namespace dollvane::presets {

// The ready-made characters of art/characters/tables/presets.txt. The size of each category is in `maxpresets`.

/// Lets the record reader read presets. With `chartype` set to preset, it takes entry `slot` of the category
/// `presettypepage`, and in the linked category leaves the entry's link in `plink`.
void install(GameState& game);

/// What the player sees a category called, 1 to 13.
const std::string& categoryTitle(const GameState& game, int category);

}  // namespace dollvane::presets
