/*
 * Drives the page that places, turns, scales and skews one body part, through scripted touches,
 * and checks the character's number fields and the page's labels. The fixture starts a new game
 * and goes to the body page; a test then names a part and shows the adjust page for it. Most
 * expectations are differences between a copy of the character and its state after a script, so a
 * field that moves unexpectedly shows up as well as one that stays put.
 */
#include "editor/editor.h"
#include "state/character_fields.h"
#include "support/game_test.h"

namespace dollvane::editor {
namespace {

struct AdjustPage : tests::GameTest {
  AdjustPage() { run("newgame\ntap ui.bodybt"); }

  // Names the part before the page is shown, so that the page opens on it.
  void adjust(PartId part) {
    game().editor.adjustx = partInfo(part).stem;
    showPage(game(), CustomizerPage::adjust);
  }

  /// What a script does to the character: "bodyxpos-1 headxpos-1".
  std::string changesBy(const std::string& script) {
    // This must be a copy: the script changes the character in place.
    const Character before = game().character;
    run(script);
    std::string changes;
    for (const CharacterField& field : characterFields()) {
      // Only number fields are compared, so a change to a field of another kind goes unnoticed
      // here.
      if (field.kind != CharacterField::Kind::number) continue;
      const int change = field.number(game().character) - field.number(before);
      // Changes come out in the order of the field table, not of cause. That is why the head
      // stands before the body that carries it.
      if (change != 0) changes += ' ' + field.name + (change > 0 ? "+" : "") + std::to_string(change);
    }
    return changes.erase(0, 1);
  }

  // The finger moves before the copy for comparison is taken, so the result holds what the page
  // does on the two ticks and at the release.
  std::string drag(double right, double down) {
    run("press custx.movex.freemovebt");
    const display::Point from = stage().touchPoint();
    player.move({from.x + right, from.y + down});
    return changesBy("tick 2\nrelease");
  }
};

TEST_F(AdjustPage, EachControlMovesItsFieldAndThePartnerOfThatField) {
  using enum PartId;
  // A flip negates the scale, so 20 becomes -20 and the change reads -40. Partners follow in their
  // own way: the second eye shape shares a vertical move, ignores a sideways one and takes the
  // opposite width. An empty text means that the control must change no number at all.
  const std::tuple<PartId, std::string, std::string> cases[] = {
      {hat1, "movex.rightbt", "hat1xpos+1"},
      {hat1, "movex.upbt", "hat1ypos-1"},
      {hat1, "movex.downleftbt", "hat1xpos-1 hat1ypos+1"},
      {hat1, "yscaleleftbt", "hat1yscale-1"},
      {hat1, "rotateleftbt", "hat1rot+360"},
      {hat1, "skewxrightbt", "hat1skewx+1"},
      {hat1, "skewyleftbt", "hat1skewy-1"},
      {hat2, "flipxbt", "hat2xscale-40"},
      {hat2, "flipybt", "hat2yscale-40"},
      {body, "movex.leftbt", "headxpos-1 bodyxpos-1"},
      {shoulder1, "movex.downbt", "shoulder1ypos+1"},
      {shoulder1, "movex.uprightbt", "arm1xpos+1 arm1ypos-1 shoulder1xpos+1 shoulder1ypos-1"},
      {thigh2, "movex.downrightbt", "thigh2xpos+1 thigh2ypos+1 foot2xpos+1 foot2ypos+1"},
      {eyeshape1, "movex.upleftbt", "eyeshape1xpos-1 eyeshape1ypos-1 eyeshape2ypos-1"},
      {eyeshape1, "xscalerightbt", "eyeshape1xscale+1 eyeshape2xscale-1"},
      {hand1, "skewxrightbt", ""},
      {shoulderacc1, "skewyrightbt", ""},
  };
  for (const auto& [part, control, changes] : cases) {
    // Rows share one game, so the part is put back to the default placement first; otherwise a
    // flip's change would depend on the rows before.
    game().character[part].place({});
    adjust(part);
    EXPECT_EQ(changesBy("tap custx." + control), changes) << partInfo(part).stem << ' ' << control;
  }
}

TEST_F(AdjustPage, ADragCarriesThePartnerAndEndsWithTheTouchOrInTheBackground) {
  adjust(PartId::body);
  run("set bodyxpos 5\nset headxpos -20");
  // Each part adds the drag to its own start and drops the fraction toward zero: 5 + 12.6 gives
  // 17, a change of 12, while -20 + 12.6 gives -7, a change of 13.
  EXPECT_EQ(drag(12.6, 0), "headxpos+13 bodyxpos+12");
  EXPECT_EQ(changesBy("move 10 10\ntick 3"), "");
  // Going to the background ends the drag without a release, so the later move must find nothing
  // held.
  EXPECT_EQ(changesBy("press custx.movex.freemovebt\nbackground\nforeground\nmove 10 10\ntick 3"), "");
}

TEST_F(AdjustPage, ValuesOutOfRangeNeverOverflow) {
  adjust(PartId::body);
  run("set bodyxpos 2147483647\nset headxpos 2147483647\nset bodyxscale -2147483648\nset bodyskewx 2147483647");
  EXPECT_EQ(drag(50, 0), "");
  run("tap custx.movex.downrightbt\ntap custx.flipxbt");
  // A step right from beyond the range lands on -1000, while the partner stays where it was. The
  // least int has no positive counterpart, so its flip gives the greatest int instead.
  EXPECT_EQ(get("bodyxpos"), "-1000");
  EXPECT_EQ(get("headxpos"), "2147483647");
  EXPECT_EQ(get("bodyxscale"), "2147483647");
  // The label shows five times the field, and 2147483647 * 5 no longer fits 32 bits.
  EXPECT_EQ(get("custx.skewx.namex:text"), "Skew X. 10737418235%");
}

TEST_F(AdjustPage, TheDialReadsClockwiseFromTheTop) {
  adjust(PartId::hat1);
  run("press custx.rotationshow.bt");
  // The dial's centre is at 430 703, and the finger's distance from it does not matter. At 429 603
  // the angle is 0.57 degrees short of the top and reads 0; at 427 603 it is 1.72 short and reads
  // 359, so the fraction is dropped, not rounded.
  const std::pair<std::string, std::string> cases[] = {
      {"430 603", "0°"},  {"480 703", "90°"}, {"430 900", "180°"},
      {"10 703", "270°"}, {"429 603", "0°"},  {"427 603", "359°"},
  };
  for (const auto& [finger, reading] : cases) {
    run("move " + finger + "\ntick 1");
    EXPECT_EQ(get("custx.rotationx.namex:text"), reading) << finger;
  }
}

TEST_F(AdjustPage, ResetsGiveTheDefaultsAndResetAllSparesTheForearms) {
  adjust(PartId::prop2);
  run("set prop2rot 3\nset arm1rot 30\nset arm1skewx 4\nset eyelight2xscale 3\ntap custx.adjustresetbt");
  run("expect prop2rot 245\nexpect prop2xpos 0\nexpect custx.xscalex.namex:text X.Scale -1x\nexpect "
      "custx.xscaleshow:frame 61");
  // Resetting all waits for the confirmation, so the first tap alone changes no number.
  EXPECT_EQ(changesBy("tap custx.adjustresetallbt"), "");
  run("tap custx.confirmation.confirmbt");
  // The forearm keeps its rotation of 30 but loses its skew.
  run("expect custx.xpos:text X +4\nexpect eyelight2xscale 12\nexpect arm1rot 30\nexpect arm1skewx 0");
}

/// The gauge reads the size whichever way the part faces: nothing at the left end of its track, the usual size on the
/// middle mark, twice at the right end.
TEST_F(AdjustPage, TheScaleGaugeStandsOnTheMiddleMarkAtTheUsualSize) {
  // The knob stands at 40 * (|scale| / 20 - 1), held at 40 at most: 10 gives -20, -13 gives -14,
  // and 100 stops at 40 although its label reads 5x.
  const std::tuple<int, std::string, std::string> cases[] = {
      {20, "1x", "0"},  {-20, "-1x", "0"},   {40, "2x", "40"},       {-40, "-2x", "40"},
      {0, "0x", "-40"}, {10, "0.5x", "-20"}, {-13, "-0.65x", "-14"}, {100, "5x", "40"},
  };
  for (const auto& [scale, label, knob] : cases) {
    game().character[PartId::hat1].xscale = game().character[PartId::hat1].yscale = scale;
    adjust(PartId::hat1);
    SCOPED_TRACE(scale);
    EXPECT_EQ(get("custx.xscalex.namex:text"), "X.Scale " + label);
    EXPECT_EQ(get("custx.xscaleshow.knobx:x"), knob);
    EXPECT_EQ(get("custx.yscaleshow.knobx:x"), knob);
  }
}

TEST_F(AdjustPage, EveryPartWithAPlacementHasATitle) {
  for (const PartInfo& info : partTable()) {
    if (!info.hasPlacement()) continue;
    adjust(info.id);
    // The bare prefix is what a part without a name of its own would leave as the title.
    EXPECT_NE(get("custx.ui.namex:text"), "Adjust ") << info.stem;
  }
}

TEST_F(AdjustPage, BothPuppetsChooseTheLimbThatIsTapped) {
  // The order matters: the row's place, counted from 1, is also the number of the limb's button on
  // the poser.
  const std::pair<std::string, std::string> limbs[] = {
      {"head", "head"},     {"body", "body"},           {"lshoulder", "shoulder1"}, {"larm", "arm1"},
      {"lhand", "hand1"},   {"rshoulder", "shoulder2"}, {"rarm", "arm2"},           {"rhand", "hand2"},
      {"lthigh", "thigh1"}, {"lfoot", "foot1"},         {"rthigh", "thigh2"},       {"rfoot", "foot2"},
  };
  run("tap custx.ui.rightbt");
  int piece = 0;
  for (const auto& [button, stem] : limbs) {
    run("tap custx." + button + "bt");
    EXPECT_EQ(get("adjustx"), stem);
    // The body is tapped first so that the choice has to change back; without it the check would
    // pass even if the second tap did nothing.
    run("tap custx.poser.partbt2\ntap custx.poser.partbt" + std::to_string(++piece));
    EXPECT_EQ(get("adjustx"), stem);
    run("tap custx.adjustbackbt");
  }
}

}  // namespace
}  // namespace dollvane::editor
