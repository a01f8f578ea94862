/*
 * Drives the customizer by scripted taps and by direct calls, then reads the game's named fields
 * back as text. The fixture starts a new game and opens the hair page, so a test begins with an
 * editor page in front. Placement steps pass through checksingle and changego, while the picker
 * tests follow `changex`, the field name that the pages hand to one another. The hold and
 * confirmation tests count how often their callback ran.
 */
#include "editor/stepper.h"

#include "editor/confirmation.h"
#include "support/game_test.h"

namespace dollvane::editor {
namespace {

class Editor : public tests::GameTest {
 protected:
  void SetUp() override { run("newgame\ntap ui.hairbt"); }
};

TEST_F(Editor, APlacementStepWrapsAndTakesItsPartnerAlong) {
  struct Case {
    PartId part;
    Attribute attribute;
    int by;
    const char* field;
    int from, to;
    const char* other;
    int otherFrom, otherTo;
  };
  using enum PartId;
  using enum Attribute;
  // The third row starts at the lowest int, where taking one away would overflow; the step must
  // land on 1000 instead. A mirrored partner turns the other way: as one rotation goes from 360 to
  // 0, the other goes from 0 to 360.
  const Case cases[] = {
      {body, xpos, +1, "bodyxpos", 1000, -1000, "headxpos", 5, 6},
      {head, xpos, +1, "headxpos", 5, 6, "bodyxpos", 5, 5},
      {eyeshape1, xpos, -1, "eyeshape1xpos", -2147483647 - 1, 1000, "eyeshape2xpos", 10, 10},
      {eyeshape1, xscale, +1, "eyeshape1xscale", 20, 21, "eyeshape2xscale", -40, 40},
      {eyeshape1, rot, +1, "eyeshape1rot", 360, 0, "eyeshape2rot", 0, 360},
      {eyeshape1, skewx, -1, "eyeshape1skewx", -30, 30, "eyeshape2skewx", 0, -1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.field);
    // All cases share one game, so both fields are set first; otherwise `headxpos` would carry
    // over from the first case into the second.
    run("set " + std::string(each.field) + " " + std::to_string(each.from));
    run("set " + std::string(each.other) + " " + std::to_string(each.otherFrom));
    changego(game(), each.field, checksingle(game().character, each.part, each.attribute, each.by));
    run("tick 1");
    // The hold ends after one tick, so exactly one step may show.
    endHold(game());
    EXPECT_EQ(get(each.field), std::to_string(each.to));
    EXPECT_EQ(get(each.other), std::to_string(each.otherTo));
  }
}

TEST_F(Editor, ADiagonalStepBringsBackAPartThatWasDraggedPastTheLimits) {
  // Both values lie far outside the limits. A single tap must give the opposite ends, -1000 and
  // 1000, and not 4999 and -4999.
  run(R"(set rearhairxpos 5000
         set rearhairypos -5000
         tap custx.asset3.adjustbt
         tap custx.movex.downleftbt
         expect rearhairxpos -1000
         expect rearhairypos 1000)");
}

TEST_F(Editor, ThePickerGetsItsPartBackFromThePagesThatItOpens) {
  run(R"(set sidehair1x 1
         tap custx.asset5.itembt
         expect changex2 sidehair2
         tap custx.itemadjustbt
         tap custx.rotaterightbt
         expect changex sidehair1rot
         tap custx.adjustbackbt
         expect changex sidehair1
         tap custx.itemcolors.cbt1
         tap custx.colorbackbt
         tap custx.itemx2.bt
         expect sidehair2x 2
         tap custx.itembackbt
         expect custpage 5
         expect changex)");
}

TEST_F(Editor, AHoldEndsWithItsPage) {
  int frames = 0;
  startHold(game(), [&] { ++frames; });
  run("tick 2");
  // Changing the page must end the hold by itself: two ticks ran before it, and the five after it
  // add nothing.
  showPage(game(), CustomizerPage::hair2);
  run("tick 5\nexpect holdblocker:frame 2");
  EXPECT_EQ(frames, 2);
}

TEST_F(Editor, AsksUntilThePlayerAgreesAndThenNotAgainOnThatVisit) {
  int runs = 0;
  const auto request = [&] { confirmThen(game(), ConfirmRequest::resetAllAdjustments, [&] { ++runs; }); };
  for (const char* refusal : {"cancelbt", "closebt", "closebt2"}) {
    request();
    run("expect custx.confirmation:frame 6\ntap custx.confirmation." + std::string(refusal));
    run("expect custx.confirmation:frame 2");
  }
  EXPECT_EQ(runs, 0);
  request();
  run("tap custx.confirmation.confirmbt");
  // Agreement holds for the rest of the visit, so this request runs at once, without a tap.
  request();
  EXPECT_EQ(runs, 2);

  // Going to another page ends the visit; the next request asks again and the count stays at 2.
  run("tap custx.ui.profilebt");
  request();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace dollvane::editor
