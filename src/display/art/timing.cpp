/*
 * Parses the timing attributes of an element into a Timeline, a FrameSet or a Tween. Frames count
 * from 1 and may be written as numbers or labels, so the timeline around an element has to be read
 * before its frame sets and tweens. Each frame goes through `readFrame`, which holds it to the
 * timeline's range.
 */
#include "display/art/timing.h"

#include <algorithm>
#include <cmath>

#include "display/art/scanner.h"

namespace dollvane::display {
namespace {

/// A frame by its number or its label.
int readFrame(Scanner& in, const Timeline& timeline) {
  const auto frame = in.atNumber() ? in.wholeNumber() : timeline.frameOf(in.word());
  if (!frame || *frame < 1 || *frame > timeline.frames) {
    in.fail("a label or a frame from 1 to " + std::to_string(timeline.frames) + " just before");
  }
  return *frame;
}

// A label lasts until the frame before the next later label. With labels on 1, 5 and 9 in 12
// frames, the one on 5 ends on 8 and the one on 9 ends on 12.
int lastFrameOfLabel(int first, const Timeline& timeline) {
  int last = timeline.frames;
  for (const Timeline::Label& label : timeline.labels) {
    if (label.frame > first) last = std::min(last, label.frame - 1);
  }
  return last;
}

// The index of the name is cast to the enum, so the names must stay in the order of `Tween::Ease`.
Tween::Ease readEase(Scanner& in) {
  constexpr std::string_view kNames[] = {"linear", "in", "out", "inout", "back", "step"};
  const auto found = std::find(std::begin(kNames), std::end(kNames), in.word());
  if (found == std::end(kNames)) in.fail("linear, in, out, inout, back or step just before");
  return static_cast<Tween::Ease>(found - std::begin(kNames));
}

void readKeyValue(Scanner& in, Tween& tween, Tween::Key& key) {
  const std::string_view name = in.word();
  in.expect("=");
  if (name == "ease") {
    key.ease = readEase(in);
    return;
  }
  const double value = in.number();
  (name == "alpha" ? tween.fades : tween.moves) = true;
  const std::pair<std::string_view, double*> targets[] = {
      {"x", &key.placing.x},          {"y", &key.placing.y},        {"rot", &key.placing.rotation},
      {"sx", &key.placing.scaleX},    {"sy", &key.placing.scaleY},  {"scale", &key.placing.scaleX},
      {"scale", &key.placing.scaleY}, {"skew", &key.placing.shear}, {"alpha", &key.alpha}};
  bool known = false;
  // The loop goes on after a match, because "scale" is listed twice, to set both axes. A skew is
  // written in degrees but kept as a tangent, so 45 becomes 1.
  for (const auto& [candidate, target] : targets) {
    if (candidate != name) continue;
    *target = name == "skew" ? std::tan(radians(value)) : value;
    known = true;
  }
  if (!known) in.fail("x, y, rot, scale, sx, sy, skew, alpha or ease just before");
}

}  // namespace

Timeline readTimeline(const Element& element) {
  Timeline timeline;
  timeline.frames = Scanner(element, element["data-frames"]).wholeNumber();
  if (timeline.frames < 1) element.fail("a timeline needs a frame");
  timeline.playsAtOnce = element.has("data-play") && element["data-play"] != "false";

  // The frame count must be known by now, as `readFrame` checks against it, and the labels must be
  // read before the scripts that may name them.
  for (Scanner in(element, element["data-labels"]); !in.atEnd();) {
    const std::string name(in.word());
    in.expect(":");
    timeline.labels.push_back({name, readFrame(in, timeline)});
  }
  for (const std::string_view text : split(element["data-script"], ';')) {
    Scanner in(element, text);
    Timeline::Cue cue{readFrame(in, timeline)};
    in.expect(":");
    // `8:play 2` gives a cue on frame 8 that plays from frame 2; `5:stop` has no target.
    cue.play = in.take("play");
    if (!cue.play) in.expect("stop");
    if (!in.atEnd()) cue.target = readFrame(in, timeline);
    timeline.cues.push_back(cue);
  }
  return timeline;
}

// A number alone is one frame, while a label covers its whole stretch. In a range only the end of
// the second part counts: from 2 to a label that covers 5 to 8 is 2 to 8.
FrameSet readFrameSet(const Element& element, const Timeline& timeline) {
  FrameSet set;
  for (Scanner in(element, element["data-on"]); !in.atEnd();) {
    const auto range = [&] {
      const bool label = !in.atNumber();
      const int first = readFrame(in, timeline);
      return FrameSet::Range{first, label ? lastFrameOfLabel(first, timeline) : first};
    };
    set.ranges.push_back(range());
    if (in.take("-")) set.ranges.back().last = range().last;
  }
  return set;
}

Tween readTween(const Element& element, const Timeline& timeline) {
  Tween tween;
  Tween::Key key;
  for (const std::string_view text : split(element["data-keys"], ';')) {
    Scanner in(element, text);
    // The key is declared outside the loop, so values carry over: after `1:x=10 y=5;6:x=40` the
    // second key still has y at 5. Only the ease starts afresh.
    key.frame = readFrame(in, timeline);
    key.ease = Tween::Ease::Linear;
    if (!tween.keys.empty() && key.frame <= tween.keys.back().frame) element.fail("keys must be in frame order");
    in.expect(":");
    while (!in.atEnd()) readKeyValue(in, tween, key);
    tween.keys.push_back(key);
  }
  return tween;
}

}  // namespace dollvane::display
