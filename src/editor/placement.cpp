/*
 * Finds which offsets of a character move together, turns a finger's position into an angle, and
 * puts parts back to their defaults. The offsets and steps hold raw pointers into the character,
 * so they must not outlive it. On a diagonal, a leader from the table takes its follower along.
 */
#include "editor/placement.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "editor/stepper.h"

namespace dollvane::editor {
namespace {

using enum PartId;

constexpr std::pair<PartId, PartId> kCarried[] = {
    {body, head}, {shoulder1, arm1}, {shoulder2, arm2}, {thigh1, foot1}, {thigh2, foot2}, {eyeshape1, eyeshape2},
};

}  // namespace

Offsets checkdouble(Character& character, PartId part) {
  Offsets offsets{{&character[part].xpos}, {&character[part].ypos}};
  for (const auto& [leader, follower] : kCarried) {
    if (leader != part) continue;
    if (follower != eyeshape2) offsets.across.push_back(&character[follower].xpos);
    offsets.down.push_back(&character[follower].ypos);
  }
  return offsets;
}

std::vector<Step> diagonalSteps(Character& character, PartId part, int right, int down) {
  std::vector<Step> steps = {placementStep(character, part, Attribute::xpos, right),
                             placementStep(character, part, Attribute::ypos, down)};
  for (Step& step : steps) step.wrapsEitherWay = true;
  const Offsets offsets = checkdouble(character, part);
  // More than one entry means that a follower was found, and the last is its offset. For eyeshape1
  // that is so only in the list for down.
  if (offsets.across.size() > 1) steps.push_back({offsets.across.back(), right});
  if (offsets.down.size() > 1) steps.push_back({offsets.down.back(), down});
  return steps;
}

int dialAngle(display::Point fromCentre) {
  // atan2 counts from the right, so 90 is added to count from the top: straight left gives 180 +
  // 90 = 270. Between left and top the sum is negative and gets 360 more, so -45 becomes 315.
  const int angle = static_cast<int>(std::atan2(fromCentre.y, fromCentre.x) * 180 / std::numbers::pi + 90);
  return angle < 0 ? angle + 360 : angle;
}

void resetPart(Character& character, PartId id) {
  Part& part = character[id];
  part.place(partInfo(id).defaults);
  part.skewx = part.skewy = 0;
  // This follows place, so that both offsets end at zero whatever the defaults hold.
  if (id == prop2) part.xpos = part.ypos = 0;
}

void adjustresetall(Character& character) {
  for (const PartInfo& info : partTable()) {
    if (!info.hasPlacement()) continue;
    Part& part = character[info.id];
    if (info.id != arm1 && info.id != arm2) part.place(info.defaults);
    part.skewx = part.skewy = 0;
  }
}

}  // namespace dollvane::editor
