// What the home and the studio share of backgrounds: showing one, the grid of pictures and the gradient controls.
#include <algorithm>

#include "home/home.h"
#include "state/numbers.h"

namespace dollvane::home {
namespace {

using display::Clip;

// Layers count from 1: the two gradient clips come first and the flat one last, which is the order
// of the colours and opacities in Background.
constexpr int kLayerCount = 3;
constexpr int kFlatLayer = 3;

void tint(Clip& clip, const Background& background, int layer) {
  clip.setTint(colourFromHex(background.colour[layer]));
}

/// Shows the layers at full strength, and gives them in order.
Numbered<Clip*, kLayerCount> showLayers(Clip& gradient, Clip& flat, const Background& background) {
  const Numbered<Clip*, kLayerCount> layers{&gradient["c1"], &gradient["c2"], &flat};
  gradient.gotoAndStop(background.gradient);
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    // The flat layer has no gradient frames to choose from; it only takes its tint.
    if (layer != kFlatLayer) layers[layer]->gotoAndStop(background.gradient);
    tint(*layers[layer], background, layer);
  }
  return layers;
}

/// -1 or 1 if the finger is on the left or the right arrow of a pair, and otherwise 0.
int touchedArrow(const Clip& panel, const std::string& stem) {
  if (panel[stem + "leftbt"].underFinger()) return -1;
  return panel[stem + "rightbt"].underFinger() ? 1 : 0;
}

}  // namespace

void drawBackground(Clip& view, const Background& background) {
  view["bgx"].gotoAndStop(background.picture);
  const auto layers = showLayers(view["gradx"], view["flatbg"], background);
  // The factor 1.0 forces a floating-point division; in whole numbers, every opacity below kOpaque
  // would become 0.
  for (int layer = 1; layer <= kLayerCount; ++layer) layers[layer]->setAlpha(1.0 * background.opacity[layer] / kOpaque);
}

// A stored picture beyond the count is treated as the last one, so the grid never opens on a page
// past the end.
void PictureGrid::turnTo(int picture) const { page = pagesFor(std::min(picture, count), perPage); }

void PictureGrid::show(int chosen) const {
  Clip& marker = panel["selx"];
  // Hidden first, so that no marker stays behind when the chosen picture is on another page.
  marker.hide();
  for (int card = 1; card <= perPage; ++card) {
    // With 12 cards to a page, card 1 of page 2 is picture 13. The same sum in touched keeps
    // touches in step with what is drawn.
    const int picture = card + (page - 1) * perPage;
    panel.numbered("bg", card).gotoAndStop(picture);
    panel.numbered("bg", card).setVisible(picture <= count);
    if (picture != chosen || picture > count) continue;
    marker.setPosition(panel.numbered("bgbt", card).position());
    marker.show();
  }
  panel["bgpagebt.pagex"].setText(std::to_string(page) + "/" + std::to_string(pagesFor(count, perPage)));
}

int PictureGrid::touched() const {
  for (int card = 1; card <= perPage; ++card) {
    const int picture = card + (page - 1) * perPage;
    // Cards past the last picture are hidden by show, and their buttons are ignored here.
    if (picture <= count && panel.numbered("bgbt", card).underFinger()) return picture;
  }
  return 0;
}

void PictureGrid::followArrows() const {
  page = stepped(page, touchedArrow(panel, "bgpagebt."), 1, pagesFor(count, perPage));
}

void showGradientControls(Clip& panel, const Background& background) {
  Clip& section = panel["gradx"];
  section["numx"].setText("Gradient " + std::to_string(background.gradient) + "/" + std::to_string(kGradientCount));
  showLayers(section["gradx.gradx"], section["gradx.sqx"], background);
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    // Multiplied before dividing, and in long long so that the product cannot overflow an int. The
    // division cuts off, so 100% appears only at full opacity.
    const auto percent = background.opacity[layer] * 100LL / kOpaque;
    section.numbered("opac", layer).setText("Opacity: " + std::to_string(percent) + "%");
    tint(section.numbered("c", layer), background, layer);
  }
}

// Writes through the const Background, whose members refer to the owner's values; homeBackground
// passes the account's fields this way. The finger is tested against each pair of arrows, which
// give a step of 0 when untouched.
void followGradientArrows(Clip& panel, const Background& background) {
  background.gradient = stepped(background.gradient, touchedArrow(panel, "grad"), 1, kGradientCount);
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    int& opacity = background.opacity[layer];
    opacity = stepped(opacity, touchedArrow(panel, "c" + std::to_string(layer) + "alpha"), 0, kOpaque);
  }
}

int touchedColourButton(Clip& panel) {
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    if (panel["c" + std::to_string(layer) + "bt"].underFinger()) return layer;
  }
  // Layers start at 1, so 0 is free to mean that no button was touched.
  return 0;
}

}  // namespace dollvane::home
