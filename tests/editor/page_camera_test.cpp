#include <filesystem>

#include "records/built_in.h"
#include "records/character_record.h"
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
  static bool fourByThree() { return GetParam().width * 3 == GetParam().height * 4; }

  display::Box boxOf(const display::Clip& clip) { return clip.toStage() * clip.bounds(); }
  display::Box doll() { return boxOf(stage()["char"]); }
  /// With the hat and all the hair, also what hangs behind the shoulders.
  display::Box headAndHair() { return boxOf(stage()["char.char.head"]).with(boxOf(stage()["char.char.backhair"])); }

  void dress(const std::string& name) {
    records::readCharacter(records::builtInCharacter(records::artFolder(game()), name), game().character);
    render::requestFullRedraw(game());
    render::updatechar(game());
  }

  /// Of each part that can reach above the head, puts on the item that reaches highest.
  void wearTheTallestOfEach() {
    using enum PartId;
    wearTheTallestOf({hat1, other1, ahoge, fronthair, rearhair, backhair});
  }

  void wearTheTallestOf(std::initializer_list<PartId> parts) {
    for (const PartId part : parts) {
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

/// The close-ups of the hair and the face frame the head where the pose on show puts it: every built-in character, and
/// twin tails, puffs and a wide afro under the tallest hat, each in its own pose and standing straight. Stand stays on
/// from page to page, so the pages are entered in either pose and toggled to the other. The head stands whole beside
/// the panel and clear of the controls beside it.
TEST_P(PageCameraOn, TheCloseUpsShowTheHeadWholeBesideThePanelAndItsControlsInEitherPose) {
  if (!landscape()) GTEST_SKIP() << "in portrait the doll stands above the panel";
  run("tap ui.hairbt");
  const double panelLeft = boxOf(stage()["custx.backing"]).left;
  const display::Box screen = stage().visibleArea();
  std::vector<std::pair<std::string, bool>> dolls;
  for (const auto& entry : std::filesystem::directory_iterator(records::artFolder(game()) + "/characters")) {
    if (entry.path().extension() == ".txt") dolls.emplace_back(entry.path().stem(), false);
  }
  for (const char* name : {"poppy", "amara", "solenne"}) dolls.emplace_back(name, true);
  for (const auto& [name, tallestHat] : dolls) {
    dress(name);
    if (tallestHat) wearTheTallestOf({PartId::hat1});
    run("tap custx.ui.hairbt");
    for (int page = 5; page <= 8; ++page, run("tap custx.ui.rightbt")) {
      ASSERT_EQ(get("custpage"), std::to_string(page));
      const auto expectHeadInItsRoom = [&] {
        SCOPED_TRACE(name + (tallestHat ? " under the tallest hat on " : " on ") + get("custx.ui.namex:text") +
                     (get("defaultpose") == "2" ? " standing" : " in its pose"));
        const display::Box head = headAndHair();
        EXPECT_GE(head.left, screen.left);
        EXPECT_LE(head.right, panelLeft);
        EXPECT_GE(head.top, screen.top);
        EXPECT_LE(head.bottom, screen.bottom);
        for (const char* control : {"undox", "slotx", "zoomx"}) {
          EXPECT_FALSE(head.overlaps(boxOf(stage()["custx"][control]))) << control;
        }
        // A close-up: the head is at least as large as on the pages that show the whole doll.
        EXPECT_GT(head.bottom, screen.centre().y);
      };
      expectHeadInItsRoom();
      run("tap custx.undox.posebt");
      expectHeadInItsRoom();
    }
  }
}

/// A prop held out beside the head draws the close-up aside until the prop shows whole or the head reaches the edge of
/// its room, and never makes the head smaller: the head is what the close-up is for.
TEST_P(PageCameraOn, TheCloseUpsShowWhatTheHandsHoldAsFarAsTheHeadLeavesRoom) {
  if (!landscape()) GTEST_SKIP() << "in portrait the doll stands above the panel";
  run("tap ui.hairbt");
  double roomRight = boxOf(stage()["custx.backing"]).left;
  for (const char* control : {"undox", "slotx", "zoomx"}) {
    roomRight = std::min(roomRight, boxOf(stage()["custx"][control]).left);
  }
  const display::Box screen = stage().visibleArea();
  const auto held = [this] {
    return boxOf(stage()["char.char.handx.handx.weapon"]).with(boxOf(stage()["char.char.backhand.handx.weapon"]));
  };
  int holding = 0;
  for (const auto& entry : std::filesystem::directory_iterator(records::artFolder(game()) + "/characters")) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem();
    dress(name);
    if (game().character[PartId::prop1].x == 0 && game().character[PartId::prop2].x == 0) continue;
    ++holding;
    SCOPED_TRACE(name);
    run("tap custx.ui.hairbt");
    const double scale = stage()["char"].placing().scaleX;
    const display::Box head = headAndHair();
    const display::Box prop = held();
    // A prop that reaches out on both sides draws the head towards the side where more of it is hidden.
    const bool hiddenRight = prop.right > roomRight;
    const bool hiddenLeft = prop.left < screen.left;
    if (hiddenRight && !hiddenLeft) {
      EXPECT_LT(head.left - screen.left, 16) << "room left of the head";
    }
    if (hiddenLeft && !hiddenRight) {
      EXPECT_LT(roomRight - head.right, 16) << "room right of the head";
    }

    game().character[PartId::prop1].x = game().character[PartId::prop2].x = 0;
    render::updatechar(game());
    run("tap custx.ui.hairbt");
    EXPECT_NEAR(stage()["char"].placing().scaleX, scale, 1e-9);
  }
  EXPECT_GT(holding, 0);
}

/// Refitting the close-up to the pose keeps the player's own zoom and height steps: Stand there and back gives the
/// picture that was on show.
TEST_P(PageCameraOn, StandingAndBackKeepsTheStepsOfTheZoomPanel) {
  if (!landscape()) GTEST_SKIP() << "in portrait the doll stands above the panel";
  dress("nia");
  run("tap ui.hairbt\ntap custx.zoomx.zoominbt\ntap custx.zoomx.upbt");
  const display::Placing before = stage()["char"].placing();
  const std::string zoom = get("zoom");
  const std::string ypos = get("ypos");
  run("tap custx.undox.posebt");
  EXPECT_EQ(get("zoom"), zoom);
  EXPECT_EQ(get("ypos"), ypos);
  run("tap custx.undox.posebt");
  // The hair sways meanwhile, and the head with it by a unit or two; a step is 50 units high and a seventh larger.
  const display::Placing after = stage()["char"].placing();
  EXPECT_NEAR(after.x, before.x, 3);
  EXPECT_NEAR(after.y, before.y, 3);
  EXPECT_NEAR(after.scaleX, before.scaleX, before.scaleX / 100);
}

/// In portrait the upper pages frame the torso above the panel; a hat may run off the top, but the hair shows whole.
TEST_P(PageCameraOn, ThePagesOfTheUpperClothesShowThemAboveThePanelWithTheHairWhole) {
  if (landscape()) GTEST_SKIP() << "beside the panel these pages show the whole doll";
  run("tap ui.upperbt");
  const double panelTop = boxOf(stage()["custx.backing"]).top;
  for (const char* name : {"poppy", "amara", "solenne"}) {
    dress(name);
    game().character[PartId::hat1].x = 0;
    render::updatechar(game());
    run("tap custx.ui.upperbt");
    for (const std::string title : {"Upper 1/2", "Upper 2/2"}) {
      ASSERT_EQ(get("custx.ui.namex:text"), title);
      SCOPED_TRACE(name + (" on " + title));
      EXPECT_GE(headAndHair().top, stage().visibleArea().top);
      EXPECT_LE(boxOf(stage()["char.char.body"]).bottom, panelTop);
      run("tap custx.ui.rightbt");
    }
  }
}

/// Past the body pages the doll may pass behind the controls, though a landscape close-up keeps the head clear of them
/// (above); at 4:3 they stand in a row above the doll's room.
TEST_P(PageCameraOn, TheControlsBesideThePanelStayOnTheScreenAndOffTheDollAndTakeTaps) {
  run("tap ui.presetsbt");
  for (int page = 1; page <= static_cast<int>(CustomizerPage::profile); ++page, run("tap custx.ui.rightbt")) {
    SCOPED_TRACE(get("custx.ui.namex:text"));
    const bool showsTheWholeDoll = page <= static_cast<int>(CustomizerPage::bodyMore) || fourByThree();
    for (const char* control : {"undox.undobt", "undox.posebt", "slotx.bt", "zoomx.zoombts", "zoomx.hidebt"}) {
      SCOPED_TRACE(control);
      const display::Clip& clip = stage()["custx"][control];
      const display::Box box = boxOf(clip);
      EXPECT_EQ(box.within(stage().visibleArea()), box);
      if (showsTheWholeDoll) {
        EXPECT_FALSE(box.overlaps(doll()));
      }
      const display::Clip* hit = stage().root().topmostAt(box.centre());
      while (hit != nullptr && hit != &clip) hit = hit->parent();
      EXPECT_EQ(hit, &clip);
    }
  }
}

/// At 4:3 the slot card, the undo bar and the zoom panel make one row above the panel, with as much room above it as
/// below.
TEST_P(PageCameraOn, TheRowAboveThePanelLinesUp) {
  if (!fourByThree()) GTEST_SKIP() << "a row only at 4:3";
  run("tap ui.bodybt");
  const display::Box slot = boxOf(stage()["custx.slotx"]);
  const double panelTop = boxOf(stage()["custx.backing"]).top;
  for (const char* control : {"undox", "zoomx"}) {
    SCOPED_TRACE(control);
    const display::Box box = boxOf(stage()["custx"][control]);
    EXPECT_NEAR(box.top, slot.top, 1);
    EXPECT_NEAR(box.bottom, slot.bottom, 1);
    EXPECT_GT(box.left, slot.right);
  }
  EXPECT_NEAR(slot.top - stage().visibleArea().top, panelTop - slot.bottom, 3);
  EXPECT_GT(slot.top - stage().visibleArea().top, 15);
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
  // The body page shows the whole doll, and the hair page is a close-up.
  for (const char* section : {"bodybt", "hairbt"}) {
    run(std::string("gohome\ntap ui.") + section);
    for (const auto& [button, moved, by] : cases) {
      SCOPED_TRACE(section + std::string(" ") + button);
      const double before = character.placing().*moved;
      run(std::string("tap custx.zoomx.") + button);
      EXPECT_GT((character.placing().*moved - before) * by, 0);
    }
  }
  run("tap custx.zoomx.hidebt\nexpect custx:visible 0");
}

}  // namespace
}  // namespace dollvane::editor
