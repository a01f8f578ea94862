#pragma once

#include <vector>

#include "display/geometry.h"
#include "state/character.h"

namespace dollvane::display {
class Clip;
}

namespace dollvane::render {

// The layers `c1`, `c2`, ... of a clip that shows a part, on a rig or in a thumbnail. A layer that the clip lacks is
// passed over.

constexpr double twentieths(int value) { return value / 20.0; }
display::Placing placingOf(const Part& part);

/// The clips that show the item: the layers, or the clip itself for a part that has none.
std::vector<display::Clip*> layersOf(display::Clip& clip, const PartInfo& info);
void showItem(display::Clip& clip, const PartInfo& info, int item);

/// Tints the layers in the part's colours, and gives the shade its opacity.
void colourLayers(display::Clip& clip, const PartInfo& info, const Character& character);
void colourSkin(display::Clip& clip, const Character& character);
/// Gives the fills and the outline the character's colour and line opacities.
void fadeLayers(display::Clip& clip, Layers layers, const Character& character);

}  // namespace dollvane::render
