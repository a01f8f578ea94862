#include "shell/screen.h"

#include "platform/platform.h"

namespace dollvane::shell {
namespace {

using platform::Quality;

constexpr double kNarrowestWideScreen = 1.76;

}  // namespace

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
  if (!upright) layout = game.shell.phonesize < kNarrowestWideScreen ? ScreenLayout::landscape : ScreenLayout::wide;
}

}  // namespace dollvane::shell
