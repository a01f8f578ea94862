/*
 * Gathers what differs between two snapshots into one box for each band of rows. `addChanges`
 * walks both trees side by side and hands the old and new bounds of what differs to `add`, which
 * splits them among the bands. The boxes only grow, so each frame needs a new object.
 */
#include "display/painter/damage.h"

#include <algorithm>
#include <cmath>

namespace dollvane::display {

Damage::Damage(const Box& screen, int bandHeight)
    : screen_(screen),
      bandHeight_(bandHeight),
      bands_(static_cast<std::size_t>(std::ceil(screen.height() / bandHeight))) {}

Box Damage::band(std::size_t index) const {
  return screen_.within({screen_.left, 1.0 * index * bandHeight_, screen_.right, (index + 1.0) * bandHeight_});
}

void Damage::add(const Box& box) {
  if (box.empty()) return;
  // With bands of 64 rows, a box from row 100 to 130 starts in band 1 and reaches band 2. The
  // first band that it misses ends the loop, as those below miss it too.
  for (auto i = static_cast<std::size_t>(box.top / bandHeight_); i < bands_.size(); ++i) {
    const Box part = box.within(band(i));
    if (part.width() <= 0 || part.height() <= 0) return;
    bands_[i] = bands_[i].with(part);
  }
}

bool Damage::touches(const Box& box) const {
  return std::any_of(bands_.begin(), bands_.end(), [&](const Box& band) { return band.overlaps(box); });
}

void Damage::addChanges(const Node& before, const Node& after) {
  if (&before == &after) return;
  if (after.picture || before.alpha != after.alpha || before.mask != after.mask || before.matrix != after.matrix) {
    add(before.bounds);
    add(after.bounds);
    return;
  }

  // Children that are still there in the same order are compared; any other came, went or changed places.
  auto unmatched = before.children.begin();
  const auto dropUpTo = [&](auto end) {
    for (; unmatched != end; ++unmatched) add((*unmatched)->bounds);
  };
  for (const NodePtr& child : after.children) {
    const auto same = [&](const NodePtr& old) { return old->standsFor(child->clip, child->role); };
    // The search never goes back: with A, B, C before and C, A after, finding C drops A and B as
    // gone, and A is then added as new.
    const auto match = std::find_if(unmatched, before.children.end(), same);
    if (match == before.children.end()) {
      add(child->bounds);
      continue;
    }
    dropUpTo(match);
    addChanges(**unmatched++, *child);
  }
  dropUpTo(before.children.end());
}

}  // namespace dollvane::display
