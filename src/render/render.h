#pragma once

#include "render/draw_character.h"
#include "render/slot_icons.h"

namespace dollvane::render {

/// Draws the working character, with the passes that the render flags ask for, onto the rig that the scene and the
/// selectors (`specialslot`, `changepreset`, `loadthumbnail`, `unitstype`, `ii`, `slot`) choose.
void updatechar(GameState& game);
/// The passes that the render flags ask for.
Passes passesAsked(const RenderFields& flags);

/// Sets the render flags to draw everything.
void requestFullRedraw(GameState& game, RigKind kind = RigKind::fullBody);

/// Counts the items of every family in the art.
void getmaxclothes(GameState& game);

}  // namespace dollvane::render
