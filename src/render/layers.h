#pragma once

#include <array>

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

/// A clip that shows a part, with its layers, found once.
class Layered {
 public:
  /// Finds the layers of a clip. It stays good while no clip is added to the clip or removed from it. Not explicit,
  /// so that any clip that shows a part can be passed.
  Layered(display::Clip& clip);
  display::Clip& clip() const { return *clip_; }
  /// Layer 1 to 9, or null.
  display::Clip* layer(int number) const { return number >= 1 && number <= kMost ? layers_[number - 1] : nullptr; }

 private:
  static constexpr int kMost = 9;
  display::Clip* clip_;
  std::array<display::Clip*, kMost> layers_;
};

/// The clips that show the item: the layers, or the clip itself for a part that has none.
struct ItemClips {
  std::array<display::Clip*, 9> clips;
  int count = 0;
  display::Clip* const* begin() const { return clips.data(); }
  display::Clip* const* end() const { return clips.data() + count; }
};
ItemClips layersOf(const Layered& shown, const PartInfo& info);
void showItem(const Layered& shown, const PartInfo& info, int item);

/// Tints the layers in the part's colours, and gives the shade its opacity.
void colourLayers(const Layered& shown, const PartInfo& info, const Character& character);
void colourSkin(const Layered& shown, const Character& character);
/// Gives the fills and the outline the character's colour and line opacities.
void fadeLayers(const Layered& shown, Layers layers, const Character& character);

}  // namespace dollvane::render
