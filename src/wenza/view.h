#pragma once

#include <string>
#include <string_view>

#include "display/clip.h"
#include "state/game_state.h"

namespace dollvane::wenza {

// What the three scenes have in common. They treat both landscape layouts alike: their art has frame 1 for portrait and
// frame 2 for landscape.

inline bool inPortrait(const GameState& game) { return game.account.layout == ScreenLayout::portrait; }

/// Arranges the scene for the layout: its main panel, the objects beside that, and the bottom bar if there is one.
void arrangeScene(GameState& game, std::string_view panel);

/// Writes a name on a ribbon, and shows the stars of a tier under it.
void fillNameBox(display::Clip& box, const std::string& name, int tier);

}  // namespace dollvane::wenza
