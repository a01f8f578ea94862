#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"

namespace dollvane::display {

/// The frames of a clip, counted from 1.
struct Timeline {
  struct Label {
    std::string name;
    int frame;
    bool operator==(const Label&) const = default;
  };
  /// What the art itself does on reaching a frame: it stops or plays on, there or at `target`.
  struct Cue {
    int frame;
    bool play;
    std::optional<int> target;
    bool operator==(const Cue&) const = default;
  };

  int frames = 1;
  bool playsAtOnce = false;
  std::vector<Label> labels;
  std::vector<Cue> cues;

  bool operator==(const Timeline&) const = default;

  std::optional<int> frameOf(std::string_view label) const;
  const Cue* cueAt(int frame) const;
};

/// The frames on which a clip exists. Without any range that is all of them.
struct FrameSet {
  struct Range {
    int first;
    int last;
  };
  std::vector<Range> ranges;

  bool contains(int frame) const;
};

/// A clip's placing and opacity over the frames of the timeline around it.
struct Tween {
  enum class Ease { Linear, In, Out, InOut, Back, Step };
  struct Key {
    int frame = 1;
    Placing placing;
    double alpha = 1;
    Ease ease = Ease::Linear;  ///< Of the way to this key.
  };

  std::vector<Key> keys;  ///< In frame order.
  bool moves = false;
  bool fades = false;

  Key at(int frame) const;
};

}  // namespace dollvane::display
