#include "render/render.h"
#include "support/game_test.h"

namespace dollvane::editor {
namespace {

/// Each screen has the shape of its layout's design, where the screen shows the least beside it. The game lies down
/// on the screens that lie down.
class PageCameraOn : public tests::GameTest, public testing::WithParamInterface<platform::PixelSize> {
 protected:
  PageCameraOn() : GameTest({.device = {.screen = GetParam()}}) {
    run("newgame");
    if (landscape()) run("tap ui.optionsbt\ntap optionsx.optx.layoutbt2\ntap optionsx.closebt");
  }

  static bool landscape() { return GetParam().width > GetParam().height; }

  display::Box doll() {
    const display::Clip& character = stage()["char"];
    return character.toStage() * character.bounds();
  }

  /// Of each part that can reach above the head, puts on the item that reaches highest.
  void wearTheTallestOfEach() {
    using enum PartId;
    for (const PartId part : {hat1, other1, ahoge, fronthair, rearhair, backhair}) {
      int tallest = 0;
      double top = 0;
      for (int item = 1; item <= game().limits.maxItem(partInfo(part).family); ++item) {
        game().character[part].x = item;
        render::requestFullRedraw(game());
        render::updatechar(game());
        if (tallest == 0 || doll().top < top) std::tie(tallest, top) = std::pair(item, doll().top);
      }
      game().character[part].x = tallest;
    }
    render::updatechar(game());
  }
};

INSTANTIATE_TEST_SUITE_P(EachLayout, PageCameraOn,
                         testing::Values(platform::PixelSize{500, 950}, platform::PixelSize{1200, 900},
                                         platform::PixelSize{1672, 950}),
                         [](const auto& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

TEST_P(PageCameraOn, EveryPageThatShowsTheHeadShowsTheTallestHatsAndHairWhole) {
  wearTheTallestOfEach();
  run("tap ui.presetsbt");
  for (int page = 1; page <= static_cast<int>(CustomizerPage::profile); ++page, run("tap custx.ui.rightbt")) {
    ASSERT_EQ(get("custpage"), std::to_string(page));
    const bool framesTheClothes = !landscape() && page >= 11 && page <= 14;
    if (framesTheClothes) continue;
    SCOPED_TRACE(get("custx.ui.namex:text"));
    EXPECT_GE(doll().top, stage().visibleArea().top);
  }
}

TEST_P(PageCameraOn, TheControlsBesideThePanelStayOnTheScreenAndOffTheDoll) {
  run("tap ui.bodybt");
  for (const char* control : {"undox", "slotx", "zoomx"}) {
    SCOPED_TRACE(control);
    const display::Clip& clip = stage()["custx"][control];
    const display::Box box = clip.toStage() * clip.bounds();
    EXPECT_EQ(box.within(stage().visibleArea()), box);
    EXPECT_FALSE(box.overlaps(doll()));
  }
}

TEST_P(PageCameraOn, EachButtonOfTheZoomPanelMovesTheDoll) {
  const display::Clip& character = stage()["char"];
  const struct {
    const char* button;
    double display::Placing::*moved;
    int by;
  } cases[] = {{"zoominbt", &display::Placing::scaleX, +1},
               {"zoomoutbt", &display::Placing::scaleX, -1},
               {"upbt", &display::Placing::y, -1},
               {"downbt", &display::Placing::y, +1}};
  run("tap ui.bodybt");
  for (const auto& [button, moved, by] : cases) {
    SCOPED_TRACE(button);
    const double before = character.placing().*moved;
    run(std::string("tap custx.zoomx.") + button);
    EXPECT_GT((character.placing().*moved - before) * by, 0);
  }
  run("tap custx.zoomx.hidebt\nexpect custx:visible 0");
}

}  // namespace
}  // namespace dollvane::editor
