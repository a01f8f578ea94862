#include <algorithm>

#include "support/game_test.h"

namespace dollvane::platform {
namespace {

/// A desktop player can widen the window while the game is upright.
struct WideScreen : tests::GameTest {
  WideScreen() : GameTest({.device = {.screen = {1280, 720}}}) { run("newgame"); }

  std::string screenSize() {
    const auto [width, height] = device().screen().size();
    return std::to_string(width) + 'x' + std::to_string(height);
  }

  /// Of the pixels in the outer `width` columns on both sides, the share that nothing painted.
  double blankShareOfSides(int width) {
    const display::Image& picture = player.look();
    int blank = 0;
    for (int y = 0; y < picture.height; ++y) {
      const auto row = picture.pixels.begin() + y * picture.width;
      blank += static_cast<int>(std::count(row, row + width, 0xFFFFFFFF));
      blank += static_cast<int>(std::count(row + picture.width - width, row + picture.width, 0xFFFFFFFF));
    }
    return static_cast<double>(blank) / (2 * width * picture.height);
  }
};

TEST_F(WideScreen, ShowsAPortraitLayoutWithTheSceneOnEitherSide) {
  ASSERT_EQ(game().account.layout, ScreenLayout::portrait);
  EXPECT_EQ(screenSize(), "1280x720");
  EXPECT_LT(blankShareOfSides(200), 0.01);
  run("tap ui.bodybt");
  EXPECT_LT(blankShareOfSides(200), 0.01);
}

TEST_F(WideScreen, TurnsOnlyWhenTheGameTurns) {
  run("tap ui.optionsbt\ntap optionsx.optx.layoutbt2");
  EXPECT_EQ(screenSize(), "1280x720");
  run("tap optionsx.optx.layoutbt1");
  EXPECT_EQ(screenSize(), "720x1280");
  run("restart\ntick 70\nsettle");
  EXPECT_EQ(screenSize(), "1280x720");
}

}  // namespace
}  // namespace dollvane::platform
