#pragma once

#include <string>
#include <variant>

namespace dollvane::platform {

enum class TouchPhase { Press, Move, Release };

/// The finger, in the screen's pixels. It moves only while it is pressed.
struct Touch {
  TouchPhase phase;
  double x;
  double y;
};

enum class Key { Enter, Backspace, Delete, Left, Right, Home, End, Back, Menu };

struct KeyPress {
  Key key;
};

/// UTF-8 text that was typed, pasted or committed by an input method.
struct TextTyped {
  std::string text;
};

/// The text that an input method is still composing; empty when it has finished.
struct TextComposing {
  std::string text;
};

enum class Lifecycle { Background, Foreground, Closing };

/// What the player or the device did. Events arrive between frames.
using Event = std::variant<Touch, KeyPress, TextTyped, TextComposing, Lifecycle>;

}  // namespace dollvane::platform
