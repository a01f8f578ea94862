#pragma once

#include <string_view>

#include "display/clip.h"
#include "state/character.h"

namespace dollvane::editor {

/// Shows an item of a part, in the character's colours and as large as fits, in a copy of
/// screens/editor/widgets.svg#thumb. Item 0 shows the sign for "none".
void drawThumbnail(display::Clip& thumb, const Character& character, PartId part, int item);

/// Shows a pose record on the plain figure of a rig holder: the pose moves it, and it wears nothing, takes no colours
/// and keeps the rig's own order of layers.
void drawPoseThumbnail(display::Clip& holder, std::string_view pose);

/// Shows the character's two hand shapes, in its skin, on copies of screens/editor/puppet.svg#hand.
void drawHands(display::Clip& left, display::Clip& right, const Character& character);

/// How many colours a part offers: its own, up to four, or the three of the skin.
int swatchCount(PartId part);
/// Shows those colours on a copy of screens/editor/widgets.svg#swatches.
void drawSwatches(display::Clip& swatches, const Character& character, PartId part);

}  // namespace dollvane::editor
