/*
 * Looks up labels, cues and frame ranges, and works out a clip's placing and opacity between keys.
 * The label and cue lookups take the first match and report a miss as an empty result, and the
 * tween blends the two keys around a frame along the curve of the later one.
 */
#include "display/timeline.h"

#include <algorithm>
#include <cmath>

namespace dollvane::display {
namespace {

double eased(Tween::Ease ease, double t) {
  constexpr double kOvershoot = 1.7;
  const double left = 1 - t;
  switch (ease) {
    case Tween::Ease::Linear: return t;
    case Tween::Ease::In: return t * t;
    case Tween::Ease::Out: return 1 - left * left;
    case Tween::Ease::InOut: return t * t * (3 - 2 * t);
    // Goes past the goal and comes back: half way, 1 - 0.25 * (2.7 * 0.5 - 1.7) is 1.0875.
    case Tween::Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    // Holds the earlier key until the frame of the next one, where that key takes over.
    case Tween::Ease::Step: return 0;
  }
  return t;
}

}  // namespace

std::optional<int> Timeline::frameOf(std::string_view label) const {
  for (const Label& candidate : labels) {
    if (candidate.name == label) return candidate.frame;
  }
  return std::nullopt;
}

const Timeline::Cue* Timeline::cueAt(int frame) const {
  const auto cue = std::find_if(cues.begin(), cues.end(), [&](const Cue& c) { return c.frame == frame; });
  return cue == cues.end() ? nullptr : &*cue;
}

bool FrameSet::contains(int frame) const {
  return ranges.empty() ||
         std::any_of(ranges.begin(), ranges.end(), [&](Range r) { return frame >= r.first && frame <= r.last; });
}

// Needs at least one key. Frames before the first key take that key and frames from the last one
// on take the last, so only those between are blended.
Tween::Key Tween::at(int frame) const {
  const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.frame > frame; });
  if (next == keys.begin()) return keys.front();
  if (next == keys.end()) return keys.back();
  Key key = *(next - 1);
  const double t = eased(next->ease, 1.0 * (frame - key.frame) / (next->frame - key.frame));
  for (const auto value :
       {&Placing::x, &Placing::y, &Placing::rotation, &Placing::scaleX, &Placing::scaleY, &Placing::shear}) {
    key.placing.*value = std::lerp(key.placing.*value, next->placing.*value, t);
  }
  key.alpha = std::lerp(key.alpha, next->alpha, t);
  return key;
}

}  // namespace dollvane::display
