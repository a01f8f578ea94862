// Moves, scales, turns and skews the part `adjustx`, by arrows, by a dial and by dragging.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editor/confirmation.h"
#include "editor/limbs.h"
#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/placement.h"
#include "editor/stepper.h"
#include "editor/thumbnail.h"
#include "editor/touch_layer.h"
#include "editor/wardrobe.h"
#include "records/current_character.h"
#include "state/character_fields.h"
#include "state/numbers.h"

namespace dollvane::editor {
namespace {

using display::Clip;
using display::Point;

/// In the order of the marker's frames.
const std::pair<std::string, Attribute> kArrowPairs[] = {
    {"xscale", Attribute::xscale}, {"yscale", Attribute::yscale}, {"rotate", Attribute::rot},
    {"skewx", Attribute::skewx},   {"skewy", Attribute::skewy},
};

struct PadArrow {
  const char* name;
  int right;
  int down;
};

/// In the order of the pad's frames, from frame 2.
constexpr PadArrow kPadArrows[] = {
    {"leftbt", -1, 0},    {"rightbt", +1, 0},    {"upbt", 0, -1},        {"downbt", 0, +1},
    {"upleftbt", -1, -1}, {"uprightbt", +1, -1}, {"downleftbt", -1, +1}, {"downrightbt", +1, +1},
};

/// Where the dial's centre lies on the stage, by screen layout.
const Numbered<Point, 3> kDialCentres = {{430, 703}, {719, 563}, {946, 557}};

// The page works on whichever part `adjustx` names, so that must be a known part before anything
// here runs.
PartId adjustedId(const GameState& game) { return findPart(game.editor.adjustx).value(); }
Part& adjusted(GameState& game) { return game.character[adjustedId(game)]; }
const CharacterField& fieldOf(const GameState& game, Attribute attribute) {
  return *findCharacterField(adjustedId(game), attribute);
}

// Sets the render flags before the stepper starts, as it redraws with them as they stand; the last
// flag is on only for the skews.
void stepAttribute(GameState& game, Attribute attribute, int by) {
  setPasses(game, Flag::off, flagIf(attribute == Attribute::skewx || attribute == Attribute::skewy));
  changego(game, fieldOf(game, attribute).name, checksingle(game.character, adjustedId(game), attribute, by));
}

// A straight arrow is a plain step of one offset. A diagonal one moves both in a single hold, so
// the second field's name goes into `changex2` while changego records the first.
void stepPad(GameState& game, PadArrow arrow, int frame) {
  panel(game)["movex"].gotoAndStop(frame);
  if (arrow.down == 0) return stepAttribute(game, Attribute::xpos, arrow.right);
  if (arrow.right == 0) return stepAttribute(game, Attribute::ypos, arrow.down);
  setPasses(game, Flag::off, Flag::off);
  game.editor.changex2 = fieldOf(game, Attribute::ypos).name;
  changego(game, fieldOf(game, Attribute::xpos).name,
           diagonalSteps(game.character, adjustedId(game), arrow.right, arrow.down));
}

/// An offset follows the finger along one axis, from where both were when the drag began.
struct Dragged {
  int* offset;
  double Point::*axis;
  int start = *offset;
};

// Moves all the offsets that checkdouble lists for the part by the same distance as the finger.
// The entries keep pointers to them, so each frame of the hold writes straight through.
void startDrag(GameState& game) {
  game.editor.changex = fieldOf(game, Attribute::xpos).name;
  game.editor.changex2 = fieldOf(game, Attribute::ypos).name;
  const Offsets offsets = checkdouble(game.character, adjustedId(game));
  std::vector<Dragged> dragged;
  for (int* offset : offsets.across) dragged.push_back({offset, &Point::x});
  for (int* offset : offsets.down) dragged.push_back({offset, &Point::y});

  setPasses(game, Flag::off, Flag::off);
  // The list and the first touch point are copied, since the hold outlives this call.
  startHold(game, [&game, dragged, from = game.stage.touchPoint()] {
    const Point to = game.stage.touchPoint();
    // Counts from the start and not from the last frame, so the fractions cut off never add up:
    // from 10, a finger moved by 30.6 gives 40, and by 31.2 gives 41.
    for (const auto& [offset, axis, start] : dragged) {
      *offset = saturated(static_cast<std::int64_t>(start + (to.*axis - from.*axis)));
    }
    redraw(game);
  });
}

// The part takes its angle from where the finger is around the dial's centre, not from how far it
// has moved, so a touch on the dial sets the rotation outright.
void startrotate(GameState& game) {
  game.editor.changex = fieldOf(game, Attribute::rot).name;
  setPasses(game, Flag::off, Flag::off);
  startHold(game, [&game] {
    const Point finger = game.stage.touchPoint();
    const Point centre = kDialCentres[static_cast<int>(game.account.layout)];
    adjusted(game).rot = dialAngle({finger.x - centre.x, finger.y - centre.y});
    redraw(game);
  });
}

void flip(GameState& game, Attribute axis) {
  game.editor.changex = fieldOf(game, axis).name;
  int& scale = fieldOf(game, axis).number(game.character);
  // Negated in 64 bits, as the lowest int has no positive counterpart; saturated then brings the
  // result back into range.
  scale = saturated(-std::int64_t{scale});
  setPasses(game, Flag::off, Flag::off);
  redraw(game);
}

void reset(GameState& game) {
  resetPart(game.character, adjustedId(game));
  setPasses(game, Flag::off, Flag::on);
  redraw(game);
}

void resetAll(GameState& game) {
  confirmThen(game, ConfirmRequest::resetAllAdjustments, [&game] {
    adjustresetall(game.character);
    setPasses(game, Flag::off, Flag::on);
    redraw(game);
  });
}

// Leaving stores the player's record, and the pose too if the way back leads to the pose page,
// before that page is shown.
void adjustbackbtx(GameState& game) {
  if (game.editor.oldcustpage == CustomizerPage::pose) records::saveposestring(game);
  records::saveplayerstring(game);
  showPage(game, game.editor.oldcustpage);
}

std::string withSign(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

void drawScale(Clip& label, Clip& gauge, const char* axis, int scale) {
  constexpr int kGaugeZero = 81;
  constexpr int kGaugeReach = 40;
  char text[40];
  // A stored scale of 20 stands for 1x and 25 for 1.25x, as %.12g leaves out trailing zeros.
  std::snprintf(text, sizeof text, "%s.Scale %.12gx", axis, scale / 20.0);
  label.setText(text);
  const int shown = std::clamp(scale, -kGaugeReach, kGaugeReach);
  // Frames 1 to 40 show the positive scales and 41 to 81 those from -40 to 0: 25 gives frame 25,
  // -10 gives 71 and 0 gives 81.
  gauge.gotoAndStop(shown > 0 ? shown : kGaugeZero + shown);
}

// The poser appears only for a part in kLimbs, and that part's place in the list gives the frame,
// counted from 1. For another part the search ends past the list, hence the early return.
void checkposer(Clip& poser, const Character& character, PartId part) {
  const auto limb = std::ranges::find(kLimbs, part, &Limb::part);
  poser.setVisible(limb != std::end(kLimbs));
  if (!poser.visible()) return;
  poser["selx"].gotoAndStop(static_cast<int>(limb - kLimbs) + 1);
  drawHands(poser["handx"], poser["backhandx"], character);
}

}  // namespace

void setUpAdjustPage(GameState& game) {
  Clip& page = panel(game);
  page["adjustbackbt"].onPress(adjustbackbtx, game);

  TouchLayer buttons(page, "touchadjustbt");
  buttons.add("movex.freemovebt", startDrag, game);
  int frame = 1;
  for (const PadArrow& arrow : kPadArrows)
    buttons.add(std::string("movex.") + arrow.name, stepPad, game, arrow, ++frame);
  int marker = 1;
  for (const auto& [stem, attribute] : kArrowPairs) {
    addArrows(buttons, stem, marker, game,
              [&game, attribute = attribute](int by) { stepAttribute(game, attribute, by); });
    // Each pair takes two marker frames: xscale starts at 1, yscale at 3 and skewy at 9.
    marker += 2;
  }
  buttons.add("rotationshow.bt", startrotate, game);
  buttons.add("flipxbt", flip, game, Attribute::xscale);
  buttons.add("flipybt", flip, game, Attribute::yscale);
  buttons.add("adjustresetbt", reset, game);
  buttons.add("adjustresetallbt", resetAll, game);

  TouchLayer pieces(page["poser"], "blocker");
  int piece = 0;
  // These buttons follow the order of kLimbs, as the frames in checkposer do, so a reordered list
  // changes both.
  for (const Limb& limb : kLimbs) pieces.add("partbt" + std::to_string(++piece), openAdjust, game, limb.part);
}

void drawAdjustPage(GameState& game) {
  Clip& page = panel(game);
  const PartInfo& info = partInfo(adjustedId(game));
  const Part& part = adjusted(game);
  // Has to come before the title, which asks whether the poser is visible.
  checkposer(page["poser"], game.character, info.id);
  setTitle(game, page["poser"].visible() ? "Adjustment" : "Adjust " + std::string(wardrobeRow(info.id).adjustTitle));

  page["xpos"].setText("X " + withSign(part.xpos));
  page["ypos"].setText("Y " + withSign(part.ypos));
  drawScale(page["xscalex.namex"], page["xscaleshow"], "X", part.xscale);
  drawScale(page["yscalex.namex"], page["yscaleshow"], "Y", part.yscale);
  page["rotationx.namex"].setText(std::to_string(part.rot) + "°");
  page["rotationshow.rotx"].setRotation(part.rot);
  page["skewx.namex"].setText("Skew X. " + percentOf(part.skewx));
  page["skewy.namex"].setText("Skew Y. " + percentOf(part.skewy));
  page["noskew"].setVisible(!info.hasSkew());
  for (const char* name : {"skewx", "skewxleftbt", "skewxrightbt", "skewy", "skewyleftbt", "skewyrightbt"}) {
    page[name].setVisible(info.hasSkew());
  }
}

}  // namespace dollvane::editor
