#include <gtest/gtest.h>

#include <chrono>

#include "play/aim.h"
#include "play/player.h"
#include "play/script.h"
#include "support/pictures.h"

namespace dollvane::app {
namespace {

using Clock = std::chrono::steady_clock;

/// A new game at home.
struct Home {
  Home() { play::runScript(player, "newgame"); }

  /// Frames with nothing to do, each of which paints ahead for as long as it needs.
  void idle() {
    for (int frame = 0; frame < 3; ++frame) {
      player.tick();
      player.look();
      player.lookAhead(Clock::now() + std::chrono::seconds(10));
    }
  }
  /// Until what the tap opens is in place, as far as the first frame that shows it.
  void tap(std::string_view path) {
    player.tap(play::aimAt(player.clip(path)).value());
    player.look();
    while (player.fading()) {
      player.tick();
      player.look();
    }
  }
  int fromPlain() {
    return tests::differingPixels(player.look(), plain.paint(player.stage(), player.platform().screen().quality()));
  }

  play::Player player;
  display::PlainPainter plain;
};

TEST(PaintingAheadAtHome, TheCostliestTapsShowWhatWasPaintedAhead) {
  struct Case {
    const char* tap;
    std::uint64_t shown;
  };
  // All the presets page's cards, and as many of the life scene's dolls as the memory bound leaves room for.
  for (const auto& [path, shown] : {Case{"ui.presetsbt", 8}, Case{"botbarhome.lifebt", 4}}) {
    Home home;
    home.idle();
    ASSERT_EQ(home.player.hits().ahead, 0u) << path;
    home.tap(path);
    EXPECT_GE(home.player.hits().ahead, shown) << path;
    EXPECT_EQ(home.fromPlain(), 0) << path;
  }
}

TEST(PaintingAheadAtHome, ThePresetsPageOpensOnTheScreenThatItShowedLast) {
  Home home;
  home.idle();
  home.tap("ui.presetsbt");
  home.tap("custx.presetrightbt");
  home.tap("custx.ui.closebt");
  home.idle();
  home.tap("ui.presetsbt");
  // The first category has four more.
  EXPECT_EQ(home.player.hits().ahead, 12u);
  EXPECT_EQ(home.fromPlain(), 0);
}

}  // namespace
}  // namespace dollvane::app
