#include <gtest/gtest.h>

#include <chrono>

#include "play/aim.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace dollvane::editor {
namespace {

using Clock = std::chrono::steady_clock;

struct PresetsAhead : tests::GameTest {
  /// Frames with nothing to do, each of which paints ahead for as long as it needs.
  void idle() {
    for (int frame = 0; frame < 3; ++frame) {
      player.tick();
      player.look();
      player.lookAhead(Clock::now() + std::chrono::seconds(10));
    }
  }
  void tap(std::string_view path) {
    player.tap(play::aimAt(player.clip(path)).value());
    player.look();
  }
  int fromPlain() { return tests::differingPixels(player.look(), plain.paint(stage(), device().screen().quality())); }

  display::PlainPainter plain;
};

TEST_F(PresetsAhead, TheCardsOfThePresetsPageAreShownFromWhatWasPaintedAheadAtHome) {
  run("newgame");
  idle();
  ASSERT_EQ(player.hits().ahead, 0u);
  tap("ui.presetsbt");
  EXPECT_EQ(player.hits().ahead, 8u);
  EXPECT_EQ(fromPlain(), 0);
  // Once the page has turned, it opens on the screen that it showed last, where the first category has four more.
  tap("custx.presetrightbt");
  tap("custx.ui.closebt");
  idle();
  tap("ui.presetsbt");
  EXPECT_EQ(player.hits().ahead, 12u);
  EXPECT_EQ(fromPlain(), 0);
}

}  // namespace
}  // namespace dollvane::editor
