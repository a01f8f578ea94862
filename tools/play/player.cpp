/*
 * Runs the game, its web service and a headless platform together, and turns touches in design
 * coordinates into platform events. Frames pass only in tick; sending an event, painting or
 * waiting for a reply runs none. The platform outlives a restart, while the game and service are
 * made anew and the painter comes back with the next look.
 */
#include "play/player.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace dollvane::play {
namespace {

constexpr int kFadeRestFrame = 2;
constexpr int kLongestSettle = 900;

}  // namespace

Player::Player(PlayerOptions options) : options_(std::move(options)), platform_(options_.device) { start(); }

void Player::start() {
  // A script never reaches the service that the game was built for.
  service_.emplace(app::withService(builtSettings(), options_.service), platform_.storeFolder(), platform_);
  game_.emplace(platform_, service_->settings());
}

void Player::restart() {
  // The old game must get this while it still exists. The painter and the game then go before the
  // platform restarts beneath them.
  send(platform::Lifecycle::Closing);
  painter_.reset();
  game_.reset();
  platform_.restart();
  start();
}

void Player::tick(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    game_->tick();
    if (options_.paintsAsShown) look();
  }
}

void Player::settle() {
  for (int frames = 0; !platform_.screen().exiting(); ++frames, tick()) {
    // Replies come first, since one may start a fade that the check below has to see.
    awaitReplies();
    const auto fade = busyFade();
    if (!fade) return;
    if (frames == kLongestSettle) {
      throw std::runtime_error(*fade + " does not come to rest; it is on frame " + std::to_string(clip(*fade).frame()));
    }
  }
}

void Player::awaitReplies() {
  while (platform_.http().busy()) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    platform_.http().poll();
  }
}

std::optional<std::string> Player::busyFade() {
  for (const char* name : {"fadex", "fadexx"}) {
    const display::Clip* fade = stage().find(name);
    // A fade that is not on the stage counts as resting, and so does one that stands still on
    // frame 2 or before.
    if (fade && (fade->frame() > kFadeRestFrame || fade->playing())) return name;
  }
  return std::nullopt;
}

void Player::press(display::Point point) {
  // A finger that is still down is first lifted at its last place, so that no press follows
  // another without a release.
  if (stage().pressed()) release();
  touch(platform::TouchPhase::Press, point);
}

void Player::tap(display::Point point) {
  press(point);
  tick();
  release();
  tick();
}

void Player::touch(platform::TouchPhase phase, display::Point point) {
  // Kept in design coordinates, because release sends it through here again.
  finger_ = point;
  const auto [x, y] = stage().view() * point;
  send(platform::Touch{phase, x, y});
}

const display::Image& Player::look() {
  using Moves = display::Painter::Moves;
  if (!painter_) painter_.emplace(options_.paintsAsShown ? Moves::snapWhileTouched : Moves::exact);
  painter_->paint(stage(), platform_.screen().quality());
  return painter_->image();
}

bool Player::lookAhead(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  if (!painter_ || left <= left.zero()) return false;
  // This is one frame's length: 20 ms at 50 frames a second. The lower limit of 1 avoids dividing
  // by zero.
  stage().idle(deadline, std::chrono::steady_clock::duration(std::chrono::seconds(1)) /
                             std::max(1, platform_.screen().frameRate()));
  return painter_->paintAhead(stage(), deadline);
}

display::Clip& Player::clip(std::string_view path) {
  display::Clip* found = stage().find(path);
  if (!found) throw std::runtime_error("there is no object " + std::string(path));
  return *found;
}

}  // namespace dollvane::play
