/*
 * Writes a character onto a rig and skips the parts that the last drawing left alike. Control runs
 * from stacking through the skin and the table of parts to the gloves and helmets, which depend on
 * what the parts have become, and ends with the scale, tint and opacity of the whole rig. The
 * record of the last drawing is withdrawn before the first write and kept again after the last, so
 * it vouches only for a finished drawing.
 */
#include "render/draw_character.h"

#include <algorithm>
#include <cmath>

#include "display/clip.h"
#include "render/animations.h"
#include "render/gloves.h"
#include "render/helmets.h"
#include "render/layers.h"
#include "render/rig_clips.h"
#include "render/skin.h"
#include "render/stacking.h"
#include "state/numbers.h"

namespace dollvane::render {
namespace {

using display::Clip;

/// The eye's white, and the mask that keeps the eyeball inside it, follow the eye shape.
void showEyeWhite(Clip& eyeshape, const Part& part) {
  // The white and its mask are siblings of the eye shape, so they are reached through its parent.
  Clip& eye = *eyeshape.parent();
  eye["sclera"].setVisible(part.x != 0);
  for (Clip* white : {&eye["sclera"], &eye["maskx"]}) {
    white->gotoAndStop(part.x);
    white->setPlacing(placingOf(part));
  }
}

// A plain pose drops only the offset and the turn; the part's scale stays.
display::Placing posed(const Part& part, const Passes& passes) {
  display::Placing placing = placingOf(part);
  if (passes.plainPose) placing.x = placing.y = placing.rotation = 0;
  return placing;
}

void showPart(const Layered& shown, const PartInfo& info, const Part& part, const Passes& passes) {
  Clip& clip = shown.clip();
  // A segment is only placed: its visibility and frame are not touched here.
  if (info.layers == Layers::segment) return clip.setPlacing(posed(part, passes));

  // A part whose least item is above 0 stays visible even at item 0, unless only worn things are
  // wanted.
  const bool alwaysShown = !passes.wornOnly && (info.leastItem > 0 || info.family == Family::hairlight);
  clip.setVisible(alwaysShown || part.x != 0);
  // A glove's frames depend on the hand as well, so `updategloves` picks them once the parts are
  // drawn.
  if (info.family == Family::glove) return;
  showItem(shown, info, part.x);

  // The glove's clip lies beside the hand's layers and must take the same pose, or it would come
  // off the hand.
  if (info.family == Family::hand) {
    for (Clip* layer : layersOf(shown, info)) layer->setPlacing(posed(part, passes));
    clip["glove"].setPlacing(posed(part, passes));
  } else if (info.hasPlacement()) {
    for (Clip* layer : layersOf(shown, info)) layer->setPlacing(placingOf(part));
  }
  if (info.layers == Layers::eyeShape) showEyeWhite(clip, part);
}

/// The clip that takes a part's shear lies above its layers: it is the part's own, or the slot around that.
std::string_view skewHolder(const PartInfo& info, std::string_view path) {
  // With `a.b.c`, a part in a slot is sheared at `a.b`, any other at `a.b.c` itself.
  const bool inSlot = info.layers == Layers::segment || info.layers == Layers::whole ||
                      info.layers == Layers::eyeShape || isAnimated(info.id);
  return inSlot ? path.substr(0, path.rfind('.')) : path;
}

// Shearing replaces the holder's whole matrix, so the scale has to be given again each time.
double baseScale(Family family) {
  switch (family) {
    case Family::fronthair:
    case Family::rearhair:
    case Family::ahoge:
    case Family::hat:
    case Family::other:
    case Family::glasses:
    case Family::faceacc: return 0.7855;
    case Family::sidehair: return 0.8336;
    case Family::backhair:
    case Family::ponytail: return 0.816;
    case Family::eyeshape: return 0.7887;
    default: return 1;
  }
}

// The position is read back and kept. A `skewx` of 10 gives tan(0.3), about 0.309, as the third
// entry; `skewy` goes to the second.
void checkskew(Clip& holder, double scale, const Part& part) {
  constexpr double kRadiansPerStep = 0.03;
  holder.setMatrix({scale, std::tan(part.skewy * kRadiansPerStep), std::tan(part.skewx * kRadiansPerStep), scale,
                    holder.x(), holder.y()});
}

void drawPart(RigClips& rig, const PartInfo& info, const Character& character, const Passes& passes) {
  const Part& part = character[info.id];
  for (std::size_t index = 0; index < info.clips.size(); ++index) {
    const std::string_view path = info.clips[index];
    if (!passes.fullBody() && (info.lowerBody || path.starts_with("tail."))) continue;
    const Layered& shown = rig.part(info, index);
    if (passes.items) showPart(shown, info, part, passes);
    if (passes.colours) {
      colourLayers(shown, info, character);
      // The fourth colour goes here because `colourLayers` stops at the third for an eye shape.
      if (info.layers == Layers::eyeShape) (*shown.clip().parent())["sclera"].setTint(colourFromHex(part.colx[4]));
    }
    if (passes.skews && info.hasSkew()) {
      checkskew(rig.holder(info, index, skewHolder(info, path)), baseScale(info.family), part);
    }
    fadeLayers(shown, info.layers, character);
  }
}

}  // namespace

void drawCharacter(Clip& holder, const Character& character, const Passes& passes) {
  Clip& rig = holder["char"];
  RigClips& clips = RigClips::of(rig);
  // A part drawn as it was last time on a rig that nothing has changed since would write only what is there.
  Drawing* last = clips.lastDrawing();
  // These fields bear on many parts at once, so a change in one of them draws every part again, as
  // does a restart of the animations.
  const bool likeLast = last && last->passes == passes && !passes.restartAnimations &&
                        last->coloralphax == character.coloralphax && last->linealphax == character.linealphax &&
                        last->skincolx == character.skincolx;
  // If a step below throws, no half-written drawing is taken for the last one. The record that
  // `last` points to stays alive.
  clips.forgetDrawing();
  Drawing& drawing = last ? *last : clips.newDrawing();
  // This has to be asked before the loop over the parts, which overwrites the record it compares
  // with.
  const auto drawnAlike = [&](std::initializer_list<PartId> parts) {
    return likeLast && std::ranges::all_of(parts, [&](PartId id) {
             return drawing.parts[static_cast<std::size_t>(id)] == character[id];
           });
  };
  // The gloves follow the hands, and the helmets look at the hats as their parts left them.
  const bool glovesAlike = drawnAlike({PartId::glove1, PartId::glove2, PartId::hand1, PartId::hand2});
  const bool hatsAlike = drawnAlike({PartId::hat1, PartId::hat2});

  // Stacked each time, since a helmet's cover goes behind the clips that are stacked after it came.
  stackClips(clips, character, passes);
  if (!likeLast || drawing.skindisplayx != character.skindisplayx) drawSkin(clips, character, passes);
  for (const PartInfo& info : partTable()) {
    Part& drawn = drawing.parts[static_cast<std::size_t>(info.id)];
    const Part& part = character[info.id];
    // Without a usable last drawing nothing is skipped, so a new record is filled for every part.
    if (likeLast && drawn == part) continue;
    drawPart(clips, info, character, passes);
    drawn = part;
  }
  if (passes.items && !glovesAlike) updategloves(clips, character);
  // Skews count here too, since a helmet's window copies the matrix of its hat.
  if ((passes.items || passes.skews) && !hatsAlike) closeHelmets(clips);

  if (!passes.fullBody()) {
    // A bust follows the height at a fifth of the full body's rate: a height of 20 gives 0.95 here
    // and 1.0 below.
    rig.setScale(character.heightxx * 0.005 + 0.85, character.heightyx * 0.005 + 0.85);
  } else if (passes.items) {
    rig.setScale(character.heightxx * 0.025 + 0.5, character.heightyx * 0.025 + 0.5);
    if (passes.restartAnimations) restartAnimations(clips, character);
  }
  if (passes.colours) rig.setTint(colourFromHex(character.tintcolx), twentieths(character.tintcharx));
  rig.setAlpha(twentieths(character.allalphax));

  // `keepDrawing` notes the rig's revision, so it must follow every write to the rig; a later
  // write would make the record useless.
  drawing.passes = passes;
  drawing.coloralphax = character.coloralphax;
  drawing.linealphax = character.linealphax;
  drawing.skincolx = character.skincolx;
  drawing.skindisplayx = character.skindisplayx;
  clips.keepDrawing();
}

}  // namespace dollvane::render
