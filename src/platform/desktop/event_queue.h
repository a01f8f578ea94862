#pragma once

#include <deque>
#include <optional>

#include "platform/events.h"

namespace dollvane::platform {

/// Events in the order in which they happened, with the mouse made to behave like a finger: it moves only while it
/// is pressed, and every press has one release.
///
/// A release, and all behind it, waits until a tick has passed since its press was delivered. Steppers and the
/// palette act on the tick, and would miss a click that began and ended between two.
class EventQueue {
 public:
  void push(Event event);
  /// Lets go where the finger last was, for when the real release may never come.
  void liftFinger();

  /// The next event, unless there is none or it must wait.
  std::optional<Event> pop();
  void tickPassed() { pressAwaitsTick_ = false; }

 private:
  void pushTouch(Touch touch);

  std::deque<Event> events_;
  std::optional<Touch> finger_;
  bool pressAwaitsTick_ = false;
};

}  // namespace dollvane::platform
