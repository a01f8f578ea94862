/*
 * Fits the game to the device's screen: backdrops are scaled over the visible area, quality
 * follows the account's `lag`, and the orientation follows its layout. changelayout may write the
 * layout back, and layoutWidth then reads the result.
 */
#include "shell/screen.h"

#include <algorithm>

#include "display/stage.h"
#include "platform/platform.h"

namespace dollvane::shell {
namespace {

using platform::Quality;

constexpr double kNarrowestWideScreen = 1.76;

/// How much of the plane a background picture covers, about the middle of the design space.
constexpr double kBackdropWidth = 1700;
constexpr double kBackdropHeight = 1130;

void coverScreen(display::Clip& backdrop) {
  const display::Box shown = backdrop.stage().visibleArea();
  const double scale = std::max({1.0, shown.width() / kBackdropWidth, shown.height() / kBackdropHeight});
  // The scale never goes below 1. With 2040 units in sight across, the width asks for 2040 / 1700
  // = 1.2.
  backdrop.setScale(scale);
  // Scaling moves points away from the origin, so this offset holds the centre still: at 500 with
  // scale 1.2 it is -100, and 500 * 1.2 - 100 is 500 again.
  backdrop.setPosition(shown.centre().x * (1 - scale), shown.centre().y * (1 - scale));
}

}  // namespace

void addBackdropScript(GameState& game) {
  game.stage.scripts().add("backdrop", 1, [](display::Clip& backdrop) {
    coverScreen(backdrop);
    backdrop.onTick([&backdrop] { coverScreen(backdrop); });
  });
}

void applyQuality(GameState& game) {
  game.platform.screen().setQuality(game.account.lag == QualityMode::low ? Quality::Low : Quality::Medium);
}

void raiseQuality(GameState& game) {
  game.platform.screen().setQuality(game.account.lag == QualityMode::low ? Quality::Medium : Quality::High);
}

void changelayout(GameState& game) {
  ScreenLayout& layout = game.account.layout;
  const bool upright = layout == ScreenLayout::portrait;
  game.platform.screen().setOrientation(upright ? platform::Orientation::Portrait : platform::Orientation::Landscape);
  // The device's ratio overrides whichever landscape layout was stored: 1.5 gives landscape, 1.78
  // gives wide.
  if (!upright) layout = game.shell.phonesize < kNarrowestWideScreen ? ScreenLayout::landscape : ScreenLayout::wide;
}

double layoutWidth(const GameState& game) {
  switch (game.account.layout) {
    case ScreenLayout::landscape: return display::kDesignHeight * 4 / 3;
    case ScreenLayout::wide: return display::kDesignHeight * kNarrowestWideScreen;
    default: return display::kDesignWidth;
  }
}

}  // namespace dollvane::shell
