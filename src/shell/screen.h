#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// Keeps every clip of the kind "backdrop" large enough to fill the screen, whatever shape it takes.
void addBackdropScript(GameState& game);

/// Sets the rendering quality by `lag`.
void applyQuality(GameState& game);
/// One step finer than that, for the view modes.
void raiseQuality(GameState& game);

/// Turns the screen for `layout`. In landscape it also picks the ratio that suits the device.
void changelayout(GameState& game);

/// The design units that the layout needs in sight. On a narrower screen it is shown smaller, or the button that leads
/// back to another layout would lie outside.
double layoutWidth(const GameState& game);

}  // namespace dollvane::shell
