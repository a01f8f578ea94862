/*
 * Changes numbers of the character or the editor while an arrow is held. An arrow's handler builds
 * steps, each with a pointer to a field, an amount and limits, and hands them to changego. That
 * starts a hold whose function waits until a step is due, makes all the steps, runs the caller's
 * extra function and redraws. The timing is kept in the editor's fields, so there is one hold's
 * worth of it at a time.
 */
#include "editor/stepper.h"

#include <algorithm>

#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/wardrobe.h"
#include "state/character_fields.h"
#include "state/numbers.h"

namespace dollvane::editor {
namespace {

constexpr int kFirstWait = 6;
constexpr int kShortestWait = 2;

/// A held arrow steps at once, and then after 6, 5, 4, 3, 2, 2, ... frames.
bool stepIsDue(EditorFields& editor) {
  // changego leaves 0 and 4 here. The first call is therefore due, sets a wait of 2 + 4 = 6 and
  // lowers changetimes to 3, which makes the next wait 5. Once changetimes is 0 the wait remains
  // 2.
  if (--editor.changetimer > 0) return false;
  editor.changetimer = kShortestWait + editor.changetimes;
  editor.changetimes = std::max(editor.changetimes - 1, 0);
  return true;
}

void make(const Step& step) {
  int& value = *step.field;
  value = stepped(value, step.by, step.least, step.most);
  // A value still beyond one limit goes to the opposite one. The result is within the limits, so
  // the next line cannot undo it.
  if (step.wrapsEitherWay && value > step.most) value = step.least;
  if (step.wrapsEitherWay && value < step.least) value = step.most;
  // Copies receive the finished value, so they match the field even if they differed before the
  // step.
  for (int* copy : step.copies) *copy = value;
}

std::pair<int, int> limitsOf(Attribute attribute) {
  switch (attribute) {
    case Attribute::xscale:
    case Attribute::yscale: return {-40, 40};
    case Attribute::rot: return {0, 360};
    case Attribute::skewx:
    case Attribute::skewy: return {-30, 30};
    default: return {-1000, 1000};
  }
}

// A follower takes a step of its own from its own value, so a difference between the two is not
// levelled out.
struct Partner {
  PartId leader;
  Attribute attribute;
  PartId follower;
  int sign;  ///< -1 where the follower is a mirror image.
};

constexpr Partner kPartners[] = {
    {PartId::body, Attribute::xpos, PartId::head, +1},
    {PartId::body, Attribute::ypos, PartId::head, +1},
    {PartId::eyeshape1, Attribute::ypos, PartId::eyeshape2, +1},
    {PartId::eyeshape1, Attribute::xscale, PartId::eyeshape2, -1},
    {PartId::eyeshape1, Attribute::yscale, PartId::eyeshape2, +1},
    {PartId::eyeshape1, Attribute::rot, PartId::eyeshape2, -1},
    {PartId::eyeshape1, Attribute::skewx, PartId::eyeshape2, +1},
    {PartId::eyeshape1, Attribute::skewy, PartId::eyeshape2, -1},
};

}  // namespace

void changego(GameState& game, std::string name, std::vector<Step> steps, std::function<void()> afterStep) {
  game.editor.changex = std::move(name);
  game.editor.changetimer = 0;
  game.editor.changetimes = kFirstWait - kShortestWait;
  // The hold outlives this call, so the steps and the function are moved into it. The fields that
  // the steps point to must stay in place until it ends.
  startHold(game, [&game, steps = std::move(steps), afterStep = std::move(afterStep)] {
    if (!stepIsDue(game.editor)) return;
    for (const Step& step : steps) make(step);
    if (afterStep) afterStep();
    redraw(game);
  });
}

void lightMarker(GameState& game, int frame) {
  panel(game)[pageInfo(game.editor.custpage).frame.marker].gotoAndStop(frame);
}

void addArrows(TouchLayer& buttons, const std::string& stem, int marker, GameState& game,
               const std::function<void(int by)>& start) {
  for (const int by : {-1, +1}) {
    // start is copied into the handler, since the reference passed in may be gone by the time the
    // button is pressed.
    buttons.add(stem + (by < 0 ? "leftbt" : "rightbt"), [&game, marker, start, by] {
      lightMarker(game, by < 0 ? marker : marker + 1);
      start(by);
    });
  }
}

void stepItem(GameState& game, PartId part, int by) {
  const PartInfo& info = partInfo(part);
  Step step{&game.character[part].x, by, info.leastItem, game.limits.maxItem(info.family)};
  if (const auto follower = followerOf(part)) step.copies = {&game.character[*follower].x};
  setPasses(game, Flag::off, Flag::off);
  changego(game, std::string(info.stem), {step});
}

Step placementStep(Character& character, PartId part, Attribute attribute, int by) {
  const auto [least, most] = limitsOf(attribute);
  // The result of the lookup is used unchecked, so the part must have this attribute.
  return {&findCharacterField(part, attribute)->number(character), by, least, most};
}

std::vector<Step> checksingle(Character& character, PartId part, Attribute attribute, int by) {
  std::vector<Step> steps = {placementStep(character, part, attribute, by)};
  for (const Partner& partner : kPartners) {
    if (partner.leader != part || partner.attribute != attribute) continue;
    // With sign -1, turning eyeshape1 by +1 turns eyeshape2 by -1, which keeps the pair
    // symmetrical.
    steps.push_back(placementStep(character, partner.follower, attribute, by * partner.sign));
  }
  return steps;
}

}  // namespace dollvane::editor
