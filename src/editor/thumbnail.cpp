/*
 * Draws the small pictures of items, poses, hands and colours from the character's data. For an
 * item, the picture of its family is fetched or added, its surroundings are dressed in what the
 * character wears, and its pieces in the item shown. The box around the pieces then decides how
 * the picture is scaled and centred. A pose is drawn on a separate figure, so the working
 * character is left alone.
 */
#include "editor/thumbnail.h"

#include <algorithm>

#include "editor/wardrobe.h"
#include "records/character_record.h"
#include "render/draw_character.h"
#include "render/gloves.h"
#include "render/layers.h"
#include "state/numbers.h"

namespace dollvane::editor {
namespace {

using display::Box;
using display::Clip;

// art/screens/editor/thumbnails.svg says what the named clips of a picture are.

constexpr int kPieceCount = 5;
// Also the length of the frame table in drawSwatches, so the two must change together.
constexpr int kMostSwatches = 4;
constexpr int kFullSize = 20;

// followerOf gives a left part its right twin, so a part that has a twin but no follower is the
// right one.
bool isRightTwin(const PartInfo& info) { return info.twin && !followerOf(info.id); }

/// A part that its placement mirrors, or that covers the far arm or leg, is shown on that side.
bool isMirrored(const PartInfo& info) {
  // This compares places in the enum, so the limb families must stay together between sleeve and
  // sock.
  const bool onLimb = info.family >= Family::sleeve && info.family <= Family::sock;
  return info.defaults.xscale < 0 || (onLimb && isRightTwin(info));
}

bool isLight(const std::string& colour) {
  const auto [red, green, blue] = display::Channels::of(colourFromHex(colour));
  // The weights add up to 1, so an even grey is judged by its own level: 0.7 counts as light and
  // 0.6 does not.
  return 0.3 * red + 0.59 * green + 0.11 * blue > 0.62;
}

void dress(Clip& clip, const Character& character, PartId part, int item) {
  render::showItem(clip, partInfo(part), item);
  render::colourLayers(clip, partInfo(part), character);
}

Clip& pictureOf(Clip& holder, Family family) {
  const std::string name(familyName(family));
  // The picture carries the family's name, so a later draw of the same family finds it and reuses
  // it. For another family the old picture is removed first, which keeps the holder to one.
  if (Clip* picture = holder.find(name)) return *picture;
  if (!holder.children().empty()) holder.children().back()->remove();
  return holder.add("screens/editor/thumbnails.svg#" + name, name);
}

void drawSurroundings(Clip& clip, const Character& character, const PartInfo& shown) {
  for (const auto& child : clip.children()) {
    if (child->name() == "skinx") {
      render::colourSkin(*child, character);
    } else if (const auto named = findPart(child->name())) {
      // For a right twin, each left part named in the picture is replaced by its right
      // counterpart; parts without one stay as named. The character's right side is thus shown in
      // a picture laid out for the left.
      const PartId part = isRightTwin(shown) ? followerOf(*named).value_or(*named) : *named;
      dress(*child, character, part, character[part].x);
    }
    // Named clips may lie at any depth, so the search goes on inside every child, including those
    // just dressed.
    drawSurroundings(*child, character, shown);
  }
}

int frameOfPiece(const PartInfo& info, int piece, int item) {
  if (info.family != Family::glove) return item;
  const render::GloveFrames frames = render::gloveFrames(item, 1);
  // A glove is drawn in two kinds of piece with separate frames: piece 1 is the hand, and the
  // others are the forearm.
  return piece == 1 ? frames.hand : frames.forearm;
}

/// Returns the box around the pieces.
Box drawPieces(Clip& picture, const Character& character, const PartInfo& info, int item, int twinItem) {
  Box box;
  for (int number = 1; number <= kPieceCount; ++number) {
    Clip* piece = picture.find("xx" + std::to_string(number));
    if (!piece) continue;
    // A right twin is shown by pieces 1 and 2 alone. Otherwise 3 and 4 show the twin's item, and 5
    // the part's own.
    piece->setVisible(number <= 2 || !isRightTwin(info));
    if (!piece->visible()) continue;
    if (number == 3 || number == 4) {
      // The twin is read without a check, so only pictures of families with twins may contain
      // pieces 3 and 4.
      dress(*piece, character, *info.twin, twinItem);
    } else {
      dress(*piece, character, info.id, frameOfPiece(info, number, item));
    }
    // Bounds are taken after dressing, because they depend on the item shown, and are brought into
    // the picture's coordinates by the piece's matrix.
    box = box.with(piece->matrix() * piece->bounds());
    // A bare hand is framed like a gloved one.
    if (info.family == Family::glove && item == 0 && number == 1) piece->hide();
  }
  return box;
}

void drawSclera(Clip& picture, const Part& eye, int item) {
  // Mask and sclera go to the same frame as the eye shape, so that the white fits its outline.
  picture["maskx"].gotoAndStop(item);
  picture["sclera"].gotoAndStop(item);
  picture["sclera"].setTint(colourFromHex(eye.colx[4]));
}

void fit(Clip& picture, const Box& box, const Box& room, bool mirrored) {
  // The smaller ratio lets the whole box fit. A 50 by 100 box in a 100 by 100 room gets min(2, 1)
  // = 1. The shift then brings centre to centre: from x = 10 to 50 it is 40, or 60 when mirrored,
  // as -10 + 60 = 50. The box must not be empty.
  const double scale = std::min(room.width() / box.width(), room.height() / box.height());
  const double across = mirrored ? -scale : scale;
  picture.setMatrix(
      {across, 0, 0, scale, room.centre().x - across * box.centre().x, room.centre().y - scale * box.centre().y});
}

}  // namespace

void drawThumbnail(Clip& thumb, const Character& character, PartId part, int item) {
  const PartInfo& info = partInfo(part);
  Clip& holder = thumb["holder"];
  // Without a glove the forearm still shows, bare.
  const bool worn = item != 0 || info.family == Family::pants || info.family == Family::glove;
  holder.setVisible(worn);
  thumb["none"].setVisible(!worn);
  if (!worn) return;

  Clip& picture = pictureOf(holder, info.family);
  drawSurroundings(picture, character, info);
  // The item that is worn is shown with whatever its twin wears; any other would be given to both.
  const int twinItem = info.twin && item == character[part].x ? character[*info.twin].x : item;
  Box box = drawPieces(picture, character, info, item, twinItem);
  if (info.layers == Layers::eyeShape) drawSclera(picture, character[part], item);
  // The dusk clip is optional, and appears when the part's first colour is light.
  if (Clip* dusk = picture.find("dusk")) dusk->setVisible(isLight(character[part].colx[1]));
  const Clip* crop = picture.find("crop");
  // A crop replaces the measured box altogether. Without one, the box is widened to take in the
  // view clip, which must then exist.
  box = crop ? crop->bounds() : box.with(picture["view"].bounds());
  fit(picture, box, thumb["room"].bounds(), isMirrored(info));
}

void drawPoseThumbnail(Clip& holder, std::string_view pose) {
  // A pose sets every field of a pose, and the others stay as a new character has them.
  static Character figure;
  records::readPose(pose, figure);
  // The layer setting of a new character, taken once. It and the values below are set after
  // readPose, so that they replace whatever the pose put there.
  static const int kPlainLayers = Character{}.poselayerx;
  figure.poselayerx = kPlainLayers;
  figure.heightxx = figure.heightyx = kFullSize;
  figure[PartId::headshape].x = 1;
  render::drawCharacter(holder, figure, {.colours = false, .wornOnly = true});
}

void drawHands(Clip& left, Clip& right, const Character& character) {
  for (const auto& [clip, hand] : {std::pair{&left, PartId::hand1}, {&right, PartId::hand2}}) {
    render::showItem(*clip, partInfo(hand), character[hand].x);
    render::colourSkin(*clip, character);
  }
}

int swatchCount(PartId part) {
  const PartInfo& info = partInfo(part);
  // Parts with skin layers offer all the character's skin colours; others offer their own, up to
  // four.
  return info.layers == Layers::skin ? decltype(Character::skincolx)::size()
                                     : std::min(info.colourCount(), kMostSwatches);
}

void drawSwatches(Clip& swatches, const Character& character, PartId part) {
  // Indexed from 1 by the number of swatches: one swatch uses frame 3, and four use frame 1. The
  // count must therefore lie between 1 and 4.
  const Numbered<int, kMostSwatches> kFrameByCount = {3, 2, 4, 1};
  const int count = swatchCount(part);
  const bool skin = partInfo(part).layers == Layers::skin;
  // The frame is chosen before the swatches are looked up, so that those for this count are the
  // ones tinted.
  swatches.gotoAndStop(kFrameByCount[count]);
  for (int number = 1; number <= count; ++number) {
    swatches.numbered("c", number)
        .setTint(colourFromHex(skin ? character.skincolx[number] : character[part].colx[number]));
  }
}

}  // namespace dollvane::editor
