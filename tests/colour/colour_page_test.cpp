/*
 * Opens the editor's colour page on a numbered slot and checks what it shows and what it writes to
 * the character. Script commands work the controls, while the stage and the game state are read
 * directly. Each test starts from a new game, and within a test the cases share that game, so
 * changes carry over from one to the next.
 */
#include <algorithm>

#include "editor/editor.h"
#include "support/game_test.h"

namespace dollvane::colour {
namespace {

class ColourPage : public tests::GameTest {
 protected:
  ColourPage() { run("newgame"); }

  void open(int slot) {
    // The slot is stored between two page changes, so the colours page finds it on opening, even
    // when a loop already had that page open.
    editor::showPage(game(), CustomizerPage::hair1);
    game().colour.choosecolor = slot;
    editor::showPage(game(), CustomizerPage::colours);
  }

  /// The labels of the role buttons on show, with a star after the marked one.
  std::string roles() {
    std::string labels;
    for (int role = 1; role <= 6; ++role) {
      const display::Clip& button = stage()["custx"].numbered("colx", role);
      if (!button.visible()) continue;
      // A space ends each label, so with three buttons and the last one marked the result is "Base
      // Trim Outline* ", trailing space included.
      labels += button["namex"].text() + (button.position() == stage()["custx.selectx"].position() ? "* " : " ");
    }
    return labels;
  }
};

TEST_F(ColourPage, ShowsTheSlotsGroup) {
  const struct {
    int slot;
    const char *title, *roles;
    bool opacity;
  } cases[] = {
      {3, "Skin Tone", "Base Trim Outline* ", false},
      {4, "Color Shadow", "Base* ", true},
      {48, "Color Eyes", "Base Trim Outline* Sclera ", true},
      {73, "Color Nose", "Base Outline* ", false},
      {266, "Color FX Front 1", "Base Trim Shade* Outline ", false},
      {277, "Color All Hair Color", "Base Trim Shade Outline Light Acc.* ", false},
      {298, "Color Side Hair", "Base Trim Shade Outline Light* ", false},
  };
  for (const auto& expected : cases) {
    open(expected.slot);
    EXPECT_EQ(get("custx.ui.namex:text"), expected.title);
    EXPECT_EQ(roles(), expected.roles) << expected.title;
    EXPECT_EQ(stage()["custx.opacx"].visible(), expected.opacity) << expected.title;
  }
}

TEST_F(ColourPage, AnOpacityStepWrapsAndReachesOnlyItsParts) {
  // The counts are of parts made transparent, which can be fewer than the slot colours: 303
  // colours both ears, yet its opacity reaches one part.
  const std::pair<int, int> partsBySlot[] = {{4, 1}, {16, 2}, {128, 2}, {303, 1}, {274, 8}, {280, 67}};
  for (const auto& [slot, count] : partsBySlot) {
    open(slot);
    // Parts left at 0 by the case before would be counted again without this.
    for (Part& part : game().character.parts) part.alpha = kOpaque;
    run("tap custx.opacx.rightbt\nexpect custx.opacx.numx:text 0%");
    EXPECT_EQ(std::ranges::count(game().character.parts, 0, &Part::alpha), count) << slot;
  }
}

TEST_F(ColourPage, OpeningCopiesTheFirstFieldToTheRestUnchanged) {
  run("set sidehair1colx1 0A0D17\nset sidehair2colx1 FFFFFF");
  open(14);
  run("expect sidehair1colx1 A0D17\nexpect sidehair2colx1 A0D17");
}

TEST_F(ColourPage, ThePureColourOfTheTracksLagsFiveDegreesBehindTheHue) {
  // Yellow has hue 60 and is shown as 55, where green is 55 / 60 * 255 = 233.75, cut to E9. Grey
  // counts as hue 0, like red.
  const std::pair<const char*, display::Rgb> cases[] = {
      {"FF0000", 0xFF0015}, {"FFFF00", 0xFFE900}, {"00FF00", 0x15FF00}, {"0000FF", 0x0015FF}, {"808080", 0xFF0015}};
  for (const auto& [colour, pure] : cases) {
    run(std::string("set rearhaircolx1 ") + colour);
    open(6);
    EXPECT_EQ(stage()["custx.mcmain.rgbcol"].tint(), display::Tint::towards(pure, 1)) << colour;
  }
  run("press custx.mcmain.track1\nmove -100 700\nrelease");
  EXPECT_EQ(stage()["custx.mcmain.rgbcol"].tint(), display::Tint::towards(0xFF0015, 1));
}

TEST_F(ColourPage, ADragThatOutlivesItsPageDoesNothing) {
  open(6);
  // Copied once the page is open, because opening can itself write colours to the character.
  const Character before = game().character;
  run("press custx.mcmain.mc3");
  editor::showPage(game(), CustomizerPage::hair1);
  run("tick 2\nmove 100 600\nrelease\nexpect rcolor1 45FF7D");
  EXPECT_EQ(game().character, before);
}

}  // namespace
}  // namespace dollvane::colour
