#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/own_service.h"
#include "display/painter.h"
#include "platform/headless/headless_platform.h"

namespace dollvane::play {

struct PlayerOptions {
  platform::HeadlessOptions device;
  /// The web service's base address: the four requests go to /version, /feed, /add and /get below it. Empty: the
  /// game runs its own, with its data beside the store.
  std::string service;
  /// As the window does: each frame is painted, and what a finger drags by a fraction of a pixel is snapped. Otherwise
  /// only `look` paints, and everything where it is.
  bool paintsAsShown = false;
};

/// Plays the whole game headless, as a person would: with the real art, hit tests, store and web client. Points are
/// in design coordinates. Whatever cannot be done throws a std::runtime_error that says why.
class Player {
 public:
  explicit Player(PlayerOptions options = {});

  /// `restart` makes a new state and a new stage; the platform stays.
  GameState& game() { return game_->state(); }
  display::Stage& stage() { return game_->stage(); }
  platform::HeadlessPlatform& platform() { return platform_; }

  /// Runs frames without painting them.
  void tick(int frames = 1);
  /// Runs frames until both fades rest and no web request is out. Waiting for a reply takes no frames, so the
  /// network's speed does not change what happens.
  void settle();
  bool fading() { return busyFade().has_value(); }

  void send(const platform::Event& event) { game_->handle(event); }
  void press(display::Point point);
  void move(display::Point point) { touch(platform::TouchPhase::Move, point); }
  void release() { touch(platform::TouchPhase::Release, finger_); }
  /// Press, one frame, release, one frame.
  void tap(display::Point point);

  /// Closes the window and starts anew on the same store.
  void restart();
  /// Paints the screen as it is now.
  const display::Image& look();
  /// As the window does with the rest of a frame, after `look`: lets the rules place what they expect next, and
  /// paints it ahead until the deadline. Returns whether all of it is painted.
  bool lookAhead(std::chrono::steady_clock::time_point deadline);
  display::Painter::Hits hits() const { return painter_ ? painter_->hits() : display::Painter::Hits{}; }

  /// The clip at a path of names; it is an error if there is none.
  display::Clip& clip(std::string_view path);

 private:
  void start();
  void touch(platform::TouchPhase phase, display::Point point);
  void awaitReplies();
  /// The name of a fade that is not at rest.
  std::optional<std::string> busyFade();

  PlayerOptions options_;
  platform::HeadlessPlatform platform_;
  std::optional<app::OwnService> service_;
  std::optional<app::Game> game_;
  std::optional<display::Painter> painter_;
  display::Point finger_;
};

}  // namespace dollvane::play
