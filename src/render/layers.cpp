/*
 * Finds the numbered layers of a clip and writes frames, colours and opacities to them. Callers
 * wrap a clip once and pass it on, so the lookups by name are not repeated for each step. What a
 * layer receives depends on the part's kind of layering, which also decides where its outline
 * lies.
 */
#include "render/layers.h"

#include "display/clip.h"
#include "state/numbers.h"

namespace dollvane::render {
namespace {

using display::Clip;

// The name has room for one digit: 10 would give `c:`. It has no closing null, so its length is
// passed along.
Clip* layer(const Clip& clip, int number) {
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

// Scales count in twentieths: 20 is full size and 15 is 0.75.
display::Placing placingOf(const Part& part) {
  return {1.0 * part.xpos, 1.0 * part.ypos, 1.0 * part.rot, twentieths(part.xscale), twentieths(part.yscale)};
}

Layered::Layered(Clip& clip) : clip_(&clip) {
  for (int number = 1; number <= kMost; ++number) layers_[number - 1] = render::layer(clip, number);
}

ItemClips layersOf(const Layered& shown, const PartInfo& info) {
  ItemClips layers;
  if (info.layers == Layers::whole) {
    layers.clips[layers.count++] = &shown.clip();
    return layers;
  }
  // Missing layers leave no gap, so a place in the result need not match the layer's number.
  for (int number = 1; number <= info.layerCount && number <= std::ssize(layers.clips); ++number) {
    if (Clip* found = shown.layer(number)) layers.clips[layers.count++] = found;
  }
  return layers;
}

void showItem(const Layered& shown, const PartInfo& info, int item) {
  for (Clip* each : layersOf(shown, info)) each->gotoAndStop(item);
}

void colourLayers(const Layered& shown, const PartInfo& info, const Character& character) {
  const Part& part = character[info.id];
  // Skin takes the character's colours, not those of the part.
  if (info.layers == Layers::skin) return colourSkin(shown, character);
  if (info.layers == Layers::whole) return tint(&shown.clip(), part.colx[1]);

  // An eye shape's fourth colour is that of the sclera, not of its fourth layer.
  const int tinted = info.layers == Layers::eyeShape ? 3 : info.colourCount();
  for (int number = 1; number <= tinted; ++number) tint(shown.layer(number), part.colx[number]);
  // The third layer is the shade, and has the part's own opacity; the shadow has it on its first
  // layer.
  if (tinted >= 3) fade(shown.layer(3), part.alpha);
  if (info.id == PartId::shadow) fade(shown.layer(1), part.alpha);
}

void colourSkin(const Layered& shown, const Character& character) {
  for (int number = 1; number <= character.skincolx.size(); ++number) {
    tint(shown.layer(number), character.skincolx[number]);
  }
}

void fadeLayers(const Layered& shown, Layers layers, const Character& character) {
  const int outline = outlineLayer(layers);
  if (outline == 0) return;
  // An outline at 2 leaves one fill, an outline at 3 or 4 leaves two. With the outline at 4, layer
  // 3 is passed over and keeps the opacity that `colourLayers` gave it.
  for (int number = 1; number < outline && number <= 2; ++number) fade(shown.layer(number), character.coloralphax);
  fade(shown.layer(outline), character.linealphax);
}

}  // namespace dollvane::render
