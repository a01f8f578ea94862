#include "bench/figure.h"

namespace dollvane::bench {
namespace {

/// A frame in which nothing changes. Something on every screen twinkles or blinks, so the clips are stopped first.
void stopAll(display::Clip& clip) {
  clip.stop();
  for (const auto& child : clip.children()) stopAll(*child);
}

const Figure idle("idle_ms", 1001, [](benchmark::State& state) {
  play::Player player({.device = {.screen = kScreen}});
  player.tick(200);  // Through the opening to the title.
  stopAll(player.stage().root());
  player.look();
  return medianMs(state, [&] {
    player.tick();
    player.look();
  });
});

/// Copying one frame's pixels: what an idle frame would cost if it were merely shown again.
const Figure copy("copy_ms", 101, [](benchmark::State& state) {
  const std::vector<std::uint32_t> frame(kScreen.width * kScreen.height, 0xFFFFFFFF);
  std::vector<std::uint32_t> screen(frame.size());
  return medianMs(state, [&] {
    screen = frame;
    benchmark::DoNotOptimize(screen.data());
  });
});

}  // namespace
}  // namespace dollvane::bench
