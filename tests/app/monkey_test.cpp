#include "play/monkey.h"

#include <gmock/gmock.h>

#include <set>

#include "support/game_test.h"
#include "support/pictures.h"

namespace dollvane::play {
namespace {

struct Device {
  const char* name;
  platform::PixelSize screen;
  ScreenLayout layout;
};

void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

class MonkeyOn : public testing::TestWithParam<Device> {};

INSTANTIATE_TEST_SUITE_P(EachLayout, MonkeyOn,
                         testing::Values(Device{"portrait", {360, 684}, ScreenLayout::portrait},
                                         Device{"landscape", {480, 640}, ScreenLayout::landscape},
                                         Device{"wide", {360, 640}, ScreenLayout::wide}));

TEST_P(MonkeyOn, ThePaintersAgreeAndTapsStillLeadHome) {
  Player player({.device = {.seed = static_cast<std::uint64_t>(GetParam().layout), .screen = GetParam().screen}});
  runScript(player, "newgame");
  if (GetParam().layout != ScreenLayout::portrait) runScript(player, "tap ui.optionsbt\ntap optionsx.optx.layoutbt2");
  ASSERT_EQ(player.game().account.layout, GetParam().layout);

  display::PlainPainter plain;
  int events = 0;
  monkey(player, 400, [&] {
    // Painting after every event piles up whatever the painter forgets to repaint.
    const display::Image& painted = player.look();
    if (++events % 20 == 0) {
      const display::Image& truth = plain.paint(player.stage(), player.platform().screen().quality());
      EXPECT_EQ(tests::differingPixels(painted, truth), 0) << "after " << events << " events";
    }
    if (events % 100 == 0) goHome(player);
    return HasFailure();
  });
}

TEST(Layout, TheWideOneCanBeLeftAgainOnANarrowScreen) {
  Player player({.device = {.screen = {480, 640}}});
  runScript(player, R"(newgame
tap ui.optionsbt
tap optionsx.optx.layoutbt2
tap optionsx.optx.ratiox.rightbt
expect layout 3
tap optionsx.closebt
tap ui.optionsbt
tap optionsx.optx.layoutbt1
expect layout 1)");
}

TEST(Monkey, ReachesEverySceneAndPageFromAFirstStart) {
  using enum SceneId;
  std::set<SceneId> scenesLeft = {title, home, featured, life, wenza, collection, results, studio};
  std::set<CustomizerPage> pagesLeft;
  for (int page = 1; page <= static_cast<int>(CustomizerPage::importExport); ++page)
    pagesLeft.insert(CustomizerPage{page});

  Player player({.device = {.screen = {100, 190}}});
  int events = 0;
  monkey(player, 50'000, [&] {
    player.game().account.gems = 100;  // Or a draw would wait for a whole advert to be watched.
    if (++events % 100 == 0) goHome(player);
    scenesLeft.erase(player.game().shell.mapx);
    pagesLeft.erase(player.game().editor.custpage);
    return scenesLeft.empty() && pagesLeft.empty();
  });
  EXPECT_THAT(scenesLeft, testing::IsEmpty());
  EXPECT_THAT(pagesLeft, testing::IsEmpty());
}

}  // namespace
}  // namespace dollvane::play
