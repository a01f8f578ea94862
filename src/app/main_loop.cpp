#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/game.h"
#include "display/gpu/gpu_painter.h"
#include "display/painter.h"
#include "platform/desktop/desktop_platform.h"

namespace dollvane::app {
namespace {

using Clock = std::chrono::steady_clock;

/// In the background no frame runs, but web replies are still collected and the window still redrawn.
constexpr int kBackgroundTicksPerSecond = 5;
constexpr auto kMarginForEvents = std::chrono::milliseconds(4);

Clock::duration tickLength(int frameRate) {
  return Clock::duration(std::chrono::seconds(1)) / (frameRate > 0 ? frameRate : kBackgroundTicksPerSecond);
}

platform::PixelView viewOf(const display::Image& image) { return {image.pixels.data(), {image.width, image.height}}; }

void handleInputUntil(Clock::time_point deadline, Game& game, platform::Input& input) {
  do {
    while (const auto event = input.next()) game.handle(*event);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    input.wait(std::max(0, static_cast<int>(left)));
  } while (Clock::now() < deadline);
  while (const auto event = input.next()) game.handle(*event);
}

}  // namespace

void runMainLoop(Game& game, platform::DesktopPlatform& desktop) {
  platform::Window& window = desktop.screen();
  std::optional<display::GpuPainter> composer;
  std::optional<display::Painter> painter;
  if (window.gl()) {
    composer.emplace();
  } else {
    painter.emplace(display::Painter::Moves::snapWhileTouched);
  }
  for (Clock::time_point nextTick = Clock::now(); !window.exiting();) {
    if (composer) {
      composer->paint(game.stage(), window.quality());
      composer->present(window.size());
      window.swap();
    }
    if (painter) {
      const auto changed = painter->paint(game.stage(), window.quality());
      window.present(viewOf(painter->image()), changed);
    }

    // After a slow frame the game goes on from now, and does not rush to catch up.
    nextTick = std::max(nextTick + tickLength(window.frameRate()), Clock::now());
    // What is left of a frame, but for a margin for the events, goes to what is expected next. Placing it is rules,
    // which no deadline stops: they wait for a frame with half its time left. The compositor paints ahead only beside
    // a frame in which nothing changed.
    if (const Clock::time_point deadline = nextTick - kMarginForEvents;
        window.frameRate() > 0 && Clock::now() < deadline) {
      game.stage().idle(deadline, tickLength(window.frameRate()));
      if (painter) painter->paintAhead(game.stage(), deadline);
      if (composer && !composer->figures().changed) composer->paintAhead(game.stage(), window.quality(), deadline);
    }
    handleInputUntil(nextTick, game, desktop.input());
    game.tick();
    desktop.input().tickPassed();
  }
}

}  // namespace dollvane::app
