#pragma once

#include <optional>

#include "platform/desktop/event_queue.h"
#include "platform/desktop/presence.h"

union SDL_Event;

namespace dollvane::platform {

class Window;

/// Turns what happens to the window, the mouse and the keyboard into the game's events.
class Input {
 public:
  explicit Input(Window& window) : window_(window) {}

  /// Sleeps until something happens, at most for `milliseconds`, and takes in all that has.
  void wait(int milliseconds);
  std::optional<Event> next() { return queue_.pop(); }
  /// The main loop calls this after every tick; see EventQueue.
  void tickPassed() { queue_.tickPassed(); }
  void linkOpened();

 private:
  void take(const SDL_Event& event);
  void takeTouch(TouchPhase phase, int x, int y);
  void takeKey(int key, int modifiers);
  void takeWindowChange(int change);

  Window& window_;
  EventQueue queue_;
  Presence presence_;
};

}  // namespace dollvane::platform
