#include "render/layers.h"

#include "display/clip.h"
#include "state/numbers.h"

namespace dollvane::render {
namespace {

using display::Clip;

Clip* layer(Clip& clip, int number) {
  const char name[] = {'c', static_cast<char>('0' + number)};
  return clip.find({name, sizeof name});
}

void tint(Clip* clip, const std::string& colour) {
  if (clip) clip->setTint(colourFromHex(colour));
}

void fade(Clip* clip, int opacity) {
  if (clip) clip->setAlpha(twentieths(opacity));
}

/// The layer of the outline, or 0. The fills are those of the first two layers that lie beneath it.
int outlineLayer(Layers layers) {
  switch (layers) {
    case Layers::line: return 2;
    case Layers::skin: return 3;
    case Layers::fourColour:
    case Layers::hair:
    case Layers::eyeShape: return 4;
    default: return 0;
  }
}

}  // namespace

display::Placing placingOf(const Part& part) {
  return {1.0 * part.xpos, 1.0 * part.ypos, 1.0 * part.rot, twentieths(part.xscale), twentieths(part.yscale)};
}

std::vector<Clip*> layersOf(Clip& clip, const PartInfo& info) {
  if (info.layers == Layers::whole) return {&clip};
  std::vector<Clip*> layers;
  for (int number = 1; number <= info.layerCount; ++number) {
    if (Clip* found = layer(clip, number)) layers.push_back(found);
  }
  return layers;
}

void showItem(Clip& clip, const PartInfo& info, int item) {
  for (Clip* each : layersOf(clip, info)) each->gotoAndStop(item);
}

void colourLayers(Clip& clip, const PartInfo& info, const Character& character) {
  const Part& part = character[info.id];
  if (info.layers == Layers::skin) return colourSkin(clip, character);
  if (info.layers == Layers::whole) return tint(&clip, part.colx[1]);

  // An eye shape's fourth colour is that of the sclera, not of its fourth layer.
  const int tinted = info.layers == Layers::eyeShape ? 3 : info.colourCount();
  for (int number = 1; number <= tinted; ++number) tint(layer(clip, number), part.colx[number]);
  if (tinted >= 3) fade(layer(clip, 3), part.alpha);
  if (info.id == PartId::shadow) fade(layer(clip, 1), part.alpha);
}

void colourSkin(Clip& clip, const Character& character) {
  for (int number = 1; number <= character.skincolx.size(); ++number) {
    tint(layer(clip, number), character.skincolx[number]);
  }
}

void fadeLayers(Clip& clip, Layers layers, const Character& character) {
  const int outline = outlineLayer(layers);
  if (outline == 0) return;
  for (int number = 1; number < outline && number <= 2; ++number) fade(layer(clip, number), character.coloralphax);
  fade(layer(clip, outline), character.linealphax);
}

}  // namespace dollvane::render
