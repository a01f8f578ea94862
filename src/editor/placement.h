#pragma once

#include <vector>

#include "display/geometry.h"
#include "editor/editor.h"

namespace dollvane::editor {

// The rules of the adjust page, for a part that has a placement.

/// The offsets that move when a part is dragged or stepped diagonally: its own, then those of the part that hangs from
/// it. The right eye follows the left one only up and down.
struct Offsets {
  std::vector<int*> across;
  std::vector<int*> down;
};
Offsets checkdouble(Character& character, PartId part);

/// One step along a diagonal. Only the part's own offsets wrap at their limits.
std::vector<Step> diagonalSteps(Character& character, PartId part, int right, int down);

/// The dial's reading for a finger that is this far from its centre: 0 to 359, clockwise from the top.
int dialAngle(display::Point fromCentre);

void resetPart(Character& character, PartId part);
/// Resets every part, but of the forearms only the skews.
void adjustresetall(Character& character);

}  // namespace dollvane::editor
