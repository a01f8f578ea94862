/*
 * Keeps one table that pairs parts with the character field choosing their animation. The lookup
 * searches it, and the restart walks it, moving the slot around each part rather than the part
 * itself. Skew drawing asks the same lookup where a part's shear belongs, so a new row here also
 * moves that part's shear to its slot.
 */
#include "render/animations.h"

#include <algorithm>

#include "display/clip.h"
#include "render/rig_clips.h"

namespace dollvane::render {
namespace {

struct Animated {
  PartId part;
  int Character::*field;
  /// It plays the opposite of each animation, so that a pair of wings beats together.
  bool opposite = false;
};

// The tails really follow `wingsanix`, and the wings `skindisplayx`: stored characters rely on it.
constexpr Animated kAnimated[] = {
    {PartId::fronthair, &Character::fhairanix},      {PartId::ahoge, &Character::fhairanix},
    {PartId::sidehair1, &Character::fhairanix},      {PartId::sidehair2, &Character::fhairanix},
    {PartId::backhair, &Character::bhairanix},       {PartId::ponytail1, &Character::bhairanix},
    {PartId::ponytail2, &Character::bhairanix},      {PartId::cape1, &Character::capetailanix},
    {PartId::cape2, &Character::capetailanix},       {PartId::tail1, &Character::wingsanix},
    {PartId::tail2, &Character::wingsanix},          {PartId::wing1, &Character::skindisplayx},
    {PartId::wing3, &Character::skindisplayx},       {PartId::wing2, &Character::skindisplayx, true},
    {PartId::wing4, &Character::skindisplayx, true},
};

// Both halves must keep the same order, since the opposite of a label is found three places on.
constexpr std::string_view kLabels[] = {"ani1", "ani2", "ani3", "bani1", "bani2", "bani3"};
constexpr int kLabelCount = std::size(kLabels);

}  // namespace

bool isAnimated(PartId part) {
  return std::any_of(std::begin(kAnimated), std::end(kAnimated), [&](const Animated& row) { return row.part == part; });
}

void restartAnimations(RigClips& rig, const Character& character) {
  for (const auto& [part, field, opposite] : kAnimated) {
    const std::string_view path = partInfo(part).clips[0];
    // Dropping the last name of the path gives the slot around the part's own clip.
    display::Clip& slot = rig[path.substr(0, path.rfind('.'))].clip();
    const int animation = character.*field;
    if (animation == 0) slot.gotoAndStop(1);
    // A value outside 0 to 6 leaves the slot as it is.
    if (animation >= 1 && animation <= kLabelCount) {
      // For an opposite part, animation 2 gives (1 + 3) % 6 = 4, `bani2`, and animation 5 wraps to
      // 1, `ani2`.
      slot.gotoAndPlay(kLabels[(animation - 1 + (opposite ? kLabelCount / 2 : 0)) % kLabelCount]);
    }
  }
}

}  // namespace dollvane::render
