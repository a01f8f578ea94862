#pragma once

#include <cstdint>
#include <optional>

#include "platform/events.h"

namespace dollvane::platform {

/// What "in the background" means on a desktop: the window is minimised or hidden, or the player has followed one of
/// the game's links and not come back yet. Merely working in another window is not. Times are in milliseconds.
class Presence {
 public:
  void setHidden(bool hidden) { hidden_ = hidden; }
  void linkOpened(std::uint64_t now) { linkDeadline_ = now + kBrowserStartsWithin; }
  void focusLost(std::uint64_t now) { followingLink_ = followingLink_ || now < linkDeadline_; }
  void focusGained() {
    if (followingLink_) linkDeadline_ = 0;
    followingLink_ = false;
  }

  /// Background or Foreground, if that is not what the game was last told.
  std::optional<Lifecycle> takeChange() {
    const bool away = hidden_ || followingLink_;
    if (away == toldAway_) return std::nullopt;
    toldAway_ = away;
    return away ? Lifecycle::Background : Lifecycle::Foreground;
  }

 private:
  static constexpr std::uint64_t kBrowserStartsWithin = 15'000;

  bool hidden_ = false;
  bool followingLink_ = false;
  bool toldAway_ = false;
  std::uint64_t linkDeadline_ = 0;
};

}  // namespace dollvane::platform
