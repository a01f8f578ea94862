/*
 * Checks the home page through taps, fields and the placing of the character's clip. The fixture
 * starts a new game, and expectCharacterAt compares where a layout or camera setting has put the
 * character. The slot tests compare the stored records before and after, some across a restart, so
 * that only what was really saved counts.
 */
#include "home/home.h"
#include "support/game_test.h"

namespace dollvane::home {
namespace {

class Home : public tests::GameTest {
 protected:
  Home() { run("newgame"); }

  void expectCharacterAt(double x, double y, double scale) {
    const display::Clip& character = stage()["char"];
    EXPECT_DOUBLE_EQ(character.x(), x);
    EXPECT_DOUBLE_EQ(character.y(), y);
    EXPECT_DOUBLE_EQ(character.placing().scaleX, scale);
  }
};

TEST_F(Home, ASlotOutOfRangeIsCorrectedOnEntry) {
  const struct {
    int stored;
    SlotKind kind;
    int slot;
  } cases[] = {{16, SlotKind::main, 16}, {20, SlotKind::storage, 20}, {305, SlotKind::main, 1}};
  for (const auto& [stored, kind, slot] : cases) {
    // The number is stored while another page is open, because the correction happens on entering
    // home. `slotmain` starts at 1 each time, so the kind expected afterwards follows from the
    // number alone: 16 is main, 20 is storage, and 305 falls back to main slot 1.
    run("tap botbarhome.lifebt\nsettle\nset slotmain 1\nset slot " + std::to_string(stored));
    run("tap botbarhome.homebt\nsettle");
    EXPECT_EQ(game().account.slotmain, kind);
    EXPECT_EQ(game().account.slot, slot);
  }
}

TEST_F(Home, TheBackgroundFillsAWindowOfAnyShape) {
  for (const platform::PixelSize window : {platform::PixelSize{2100, 900}, {400, 1200}}) {
    stage().fitTo(window);
    stage().tick();
    const display::Box shown = stage().visibleArea();
    const display::Clip& picture = stage()["bghome.bgx"];
    // Two opposite corners, one unit inside the visible area, are enough to show that the picture
    // reaches across it in both directions.
    EXPECT_TRUE(picture.hitTest({shown.left + 1, shown.top + 1}));
    EXPECT_TRUE(picture.hitTest({shown.right - 1, shown.bottom - 1}));
  }
}

TEST_F(Home, EachLayoutFramesTheCharacterAndKeepsItsButtonsAlive) {
  const struct {
    ScreenLayout layout;
    double x, y, scale, xBesidePage, yBesidePage;
  } cases[] = {{ScreenLayout::landscape, 40, 800, 2.8, -82, 725},
               {ScreenLayout::wide, 255, 800, 2.8, -145, 725},
               {ScreenLayout::portrait, 255, 520, 1.75, 255, 345}};
  device().screen().setOrientation(platform::Orientation::Landscape);
  run("set lang 5");
  for (const auto& row : cases) {
    game().account.layout = row.layout;
    updatelayout(game());
    expectCharacterAt(row.x, row.y, row.scale);
    run("expect ui.cpanel1:frame 5\ntap ui.slotx2.bt\nexpect slot 2\ntap ui.slotx1.bt");
    // With the page open, landscape moves the character from x 40 to -82 and wide from 255 to
    // -145; portrait keeps x at 255 and moves only up, from 520 to 345.
    run("tap ui.bodybt\nset zoom 3\nset ypos 9");
    updatezoom(game());
    expectCharacterAt(row.xBesidePage, row.yBesidePage, row.scale);
    // Closing the page brings back the home buttons that the next layout's taps need.
    run("tap custx.ui.closebt");
  }
}

TEST_F(Home, AViewModeLastsUntilTheNextTouchEnds) {
  run("tap ui.viewbt.bt\nexpect botbarhome:visible 0");
  expectCharacterAt(255, 800, 2.7);
  // The touch that ends the view mode must do nothing else: `goscene` stays 0.
  run("tap 250 900\nexpect ui:visible 1\nexpect botbarhome:visible 1\nexpect goscene 0");
  expectCharacterAt(255, 520, 1.75);

  run("tap ui.hairbt\ntap custx.zoomx.hidebt\nexpect custx:visible 0");
  // Here the view was entered from the customizer, so the touch must bring back that page and not
  // the home panels.
  run("tap 250 400\nexpect custx:visible 1\nexpect ui:visible 0\nexpect botbarhome:visible 0");
}

TEST_F(Home, TheCameraStepsWrap) {
  // Zooming in from 10 gives 1, and moving down from 1 gives 10.
  run("tap ui.hairbt\nset zoom 10\nset ypos 1\ntap custx.zoomx.zoominbt\ntap custx.zoomx.downbt");
  expectCharacterAt(255, 490 - 175, 1.25);
  run("expect custx.zoomx.zoomx:frame 1\nexpect custx.zoomx.yposx:frame 10");
}

TEST_F(Home, AHalfDoneSwapIsDropped) {
  const RecordFields before = game().records;
  // The second tap on the swap button cancels the swap after main slot 2 was chosen. The later tap
  // on slot 300 is then a plain choice of slot, and both sets of records must be unchanged.
  run("tap ui.cpanel2.slotsbt\ntap slotsgo.swapbt\ntap slotsgo.mainslot2.bt\ntap slotsgo.swapbt");
  run("tap slotsgo.slotspage.leftbt\ntap slotsgo.slotx20.bt\nexpect slot 300");
  EXPECT_TRUE(game().records.charstring == before.charstring);
  EXPECT_TRUE(game().records.slotstring == before.slotstring);
}

TEST_F(Home, ASwapInTheStudioIsStoredAtOnce) {
  const std::string main = game().records.charstring[3], stored = game().records.slotstring[2];
  run("tap botbarhome.studiobt\nsettle");
  openSlots(game());
  run("tap slotsgo.swapbt\ntap slotsgo.mainslot3.bt\ntap slotsgo.slotx2.bt");
  // The restart follows the swap directly, so the exchanged records can only come from storage.
  run("restart\ntap opentouchx\nsettle");
  EXPECT_EQ(game().records.charstring[3], stored);
  EXPECT_EQ(game().records.slotstring[2], main);
}

TEST_F(Home, AUnitGoesIntoTheFirstSlotTouchedAndNoOther) {
  const RecordFields before = game().records;
  run("tap botbarhome.wenzabt\nsettle\ntap wenzamain.collectionbt\nsettle");
  const std::string unit = game().wenza.unitstring;
  // This request opens the same panel without its swap button, and the first slot tapped takes the
  // unit and closes the panel.
  openSlots(game(), SlotRequest::storeUnit);
  run("expect slotsgo.swapbt:visible 0\ntap slotsgo.slotx7.bt\nexpect slotsgo:frame 2\nexpect specialslot 1");
  run("restart\ntap opentouchx\nsettle");
  EXPECT_EQ(game().records.slotstring[7], unit);
  EXPECT_TRUE(game().records.charstring == before.charstring);
}

}  // namespace
}  // namespace dollvane::home
