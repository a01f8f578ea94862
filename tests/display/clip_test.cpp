/*
 * Opens small drawings and moves, ticks, touches and types into the clips made from them. The
 * fixture is itself a sketch, so tests call open, press and stage directly. Handlers write lines
 * into a shared log, which lets a test check the order of events and that nothing else ran. Frames
 * count from 1, and a clip comes and goes with the frames of the timeline around it.
 */
#include <gmock/gmock.h>

#include "display/sketch.h"
#include "display/text_field.h"

namespace dollvane::display {
namespace {

using testing::ElementsAre;

struct Clips : testing::Test, tests::Sketch {
  std::vector<std::string> log;
  Clip::Handler logging(const std::string& line) {
    // The line is copied into the handler, as the caller's string may be gone by the time of the
    // event.
    return [this, line] { log.push_back(line); };
  }
};

TEST_F(Clips, AChildKeepsItsStateOnlyWhileItsFramesFollowOneAnother) {
  Clip& panel = open(R"svg(<g data-name="panel" data-frames="9" data-labels="open:3 other:6">
                          <g><g data-on="open"><g data-name="child"/></g></g>
                        </g>)svg")["panel"];
  EXPECT_EQ(panel.find("child"), nullptr);
  panel.gotoAndStop("open");
  panel["child"].setX(40);
  // The label open covers frames 3 to 5, up to where other begins at 6, so this is still the same
  // child.
  panel.gotoAndStop(5);
  EXPECT_EQ(panel["child"].x(), 40);
  // A frame beyond the end becomes the last one. It lies outside the label, so the child is
  // dropped, and the next visit makes a new one at x 0.
  panel.gotoAndStop(1000000);
  EXPECT_EQ(panel.frame(), 9);
  panel.gotoAndStop(3);
  EXPECT_EQ(panel["child"].x(), 0);
}

TEST_F(Clips, ASetUpRunsAsPartOfTheMoveUnlessTheClipsOwnScriptMadeTheMove) {
  stage.scripts().add("scenes", 2, [&](Clip& clip) {
    clip.gotoAndStop(3);
    log.push_back("switch returns");
  });
  stage.scripts().add("scenes", "home", [&](Clip&) { log.push_back("set-up"); });
  Clip& scenes = open(R"svg(<g id="scenes" data-name="scenes" data-frames="3" data-labels="home:3"/>)svg")["scenes"];
  scenes.gotoAndStop(2);
  log.push_back("caller goes on");
  scenes.gotoAndStop(3);
  // The script of frame 2 moves its own clip, so the set-up of frame 3 waits until that script has
  // returned, but still runs before the outer move does. The later move to frame 3 finds the clip
  // already there and sets nothing up again.
  EXPECT_THAT(log, ElementsAre("switch returns", "set-up", "caller goes on"));
}

TEST_F(Clips, ATimelinePlaysItsTweensAndFollowsItsCues) {
  Clip& fade = open(R"svg(<g data-name="fade" data-frames="9" data-labels="in:3" data-script="1: stop 2; 7: stop 2">
                         <g data-name="veil" transform="translate(100 0)" data-keys="3: x=0 alpha=1; 7: x=40 alpha=0"/>
                       </g>)svg")["fade"];
  // The cue on frame 1 has already run on opening and sent the clip to frame 2.
  EXPECT_EQ(fade.frame(), 2);
  fade.gotoAndPlay("in");
  stage.tick();
  // One tick leads from frame 3 to 4, a quarter of the way to 7: 100 + 40 / 4 is 110, and alpha
  // falls from 1 to 0.75. The keys move the clip from its drawn place, not from zero.
  EXPECT_EQ(fade["veil"].x(), 110);
  EXPECT_EQ(fade["veil"].alpha(), 0.75);
  // More ticks than needed: frame 7 sends the clip back to 2, and the rest must leave it stopped
  // there.
  for (int i = 0; i < 10; ++i) stage.tick();
  EXPECT_EQ(fade.frame(), 2);
  EXPECT_FALSE(fade.playing());
}

TEST_F(Clips, ANameFindsTheFirstClipOfItInOrderHoweverTheChildrenChange) {
  // More children than are looked through one by one, and names that clips without a name lend to those around.
  Clip& panel = open(R"svg(<g data-name="panel" data-frames="2">
                         <g data-name="same"/><g data-name="same"/>
                         <g data-name="a"/><g data-name="b"/><g data-name="c"/><g data-name="d"/><g data-name="e"/>
                         <g data-name="f"/><g data-name="g"/>
                         <g data-name=""><g data-name="a"/><g data-name=""><g data-name="deep"/></g></g>
                         <g data-name=""><g data-name="" data-on="2"><g data-name="later"/></g></g>
                       </g>
                       <g id="extra"/>)svg")["panel"];
  // -1 stands for a name that is not found, which no opacity set here can equal.
  const auto opacityOf = [&](std::string_view name) { return panel.find(name) ? panel[name].alpha() : -1.0; };
  panel["same"].setAlpha(0.1);
  EXPECT_EQ(panel.children()[0]->alpha(), 0.1);
  panel["a"].setAlpha(0.2);
  EXPECT_NE(panel.find("deep"), nullptr);
  EXPECT_EQ(panel.find("later"), nullptr);

  Clip* const first = panel.children()[0].get();
  // Restacking moves the first clip behind its namesake in the search order, so the name now means
  // the other one, and the first keeps its 0.1.
  panel.restack(std::span(&first, 1));
  panel["same"].setAlpha(0.3);
  EXPECT_EQ(first->alpha(), 0.1);
  panel["a"].remove();
  // With the direct child gone, the name falls to the clip inside the nameless group.
  panel["a"].setAlpha(0.4);
  EXPECT_EQ(opacityOf("a"), 0.4);
  panel.gotoAndStop(2);
  EXPECT_NE(panel.find("later"), nullptr);
  // The added clip takes the name over from the lent one. Removing it uncovers the lent one again,
  // still at 0.4.
  panel.add("sketch.svg#extra", "a").setAlpha(0.5);
  EXPECT_EQ(opacityOf("a"), 0.5);
  panel["a"].remove();
  EXPECT_EQ(opacityOf("a"), 0.4);
  // Removing the nameless clip must also withdraw the names that it lent to the panel.
  panel["deep"].parent()->remove();
  EXPECT_EQ(panel.find("deep"), nullptr);
}

TEST_F(Clips, TheFramesReachClipsThatClipsWithoutATimelineHold) {
  Clip& panel = open(R"svg(<g data-name="panel" data-frames="3">
                         <g data-name="still"><g data-name="plain"><g data-name="leaf"/></g></g>
                         <g data-name="outer"><g data-name="inner">
                           <g data-name="moving" data-keys="1: x=0; 3: x=40"/>
                           <g data-name="late" data-on="3"/>
                           <g data-name="after" data-keys="1: y=0; 3: y=40"/>
                         </g></g>
                       </g>)svg")["panel"];
  Clip& leaf = panel["still.plain.leaf"];
  leaf.setX(7);
  panel.gotoAndStop(2);
  EXPECT_EQ(panel["outer.inner.moving"].x(), 20);
  EXPECT_EQ(panel.find("outer.inner.late"), nullptr);
  panel.gotoAndStop(3);
  EXPECT_EQ(panel["outer.inner.moving"].x(), 40);
  EXPECT_NE(panel.find("outer.inner.late"), nullptr);
  // Nothing in this branch depends on frames, so the leaf must remain the same object and keep the
  // position set by hand.
  EXPECT_EQ(&panel["still.plain.leaf"], &leaf);
  EXPECT_EQ(leaf.x(), 7);
  // A clip that goes leaves those after it to follow the frames.
  panel.gotoAndStop(1);
  EXPECT_EQ(panel.find("outer.inner.late"), nullptr);
  EXPECT_EQ(panel["outer.inner.after"].y(), 0);
}

TEST_F(Clips, ATouchGoesToTheTopmostVisibleShapeAndRises) {
  Clip& root = open(R"svg(<g data-name="panel">
                         <rect data-name="under" width="100" height="100" fill-opacity="0"/>
                         <circle data-name="over" cx="50" cy="50" r="50"/>
                         <rect data-touch="none" width="100" height="100"/>
                       </g>)svg");
  // The last path appears twice on purpose: a second handler replaces the first, so the log holds
  // one line for each touch.
  for (const char* path : {"panel", "panel.under", "panel.over", "panel.over"}) root[path].onPress(logging(path));
  press(50, 50);
  // This point is in the corner, outside the circle, so the touch goes to the rectangle below.
  // That one takes it although its fill is fully transparent.
  press(3, 3);
  root["panel.over"].hide();
  press(50, 50);
  EXPECT_THAT(log, ElementsAre("panel.over", "panel", "panel.under", "panel", "panel.under", "panel"));
  // A hit test asks about the shape alone, so the hidden circle still answers, by its round
  // outline and not by its box.
  EXPECT_TRUE(root["panel.over"].hitTest({50, 50}));
  EXPECT_FALSE(root["panel.over"].hitTest({3, 3}));
}

TEST_F(Clips, AHandlerMayRemoveItsOwnScene) {
  Clip& scene = open(R"svg(<g data-name="scene"><rect data-name="exit" width="9" height="9"/></g>)svg")["scene"];
  Clip& exit = scene["exit"];
  exit.onTick(logging("tick"));
  // The handler takes its scene away and then clears itself while it is still running. The clip
  // and the running handler must both last until it returns, as the name is read afterwards.
  exit.onPress([&] {
    scene.remove();
    exit.onPress(nullptr);
    log.push_back(exit.name());
  });
  press(5, 5);
  // Neither the tick nor the second press may reach the removed clip, so the log holds the single
  // line from the handler.
  stage.tick();
  press(5, 5);
  EXPECT_THAT(log, ElementsAre("exit"));
}

TEST_F(Clips, ScaleZeroForgetsNeitherTheTurnNorTheMirror) {
  Clip& clip =
      open(R"svg(<rect data-name="box" width="10" height="10" transform="rotate(30) scale(-2 2)"/>)svg")["box"];
  EXPECT_NEAR(clip.placing().scaleX, -2, 1e-9);
  // At scale zero the matrix is all zeros in its linear part, and no angle could be read back from
  // it. The turn must therefore be remembered apart from it for the next scale to restore.
  clip.setScale(0);
  EXPECT_FALSE(clip.hitTest({0, 0}));
  clip.setScale(1);
  EXPECT_NEAR(clip.placing().rotation, 30, 1e-9);
}

TEST_F(Clips, AnInputCountsCharactersAndDropsTheExcludedOnes) {
  Clip& input = open(R"svg(<text data-name="input" data-input="true" data-width="100" y="20"/>)svg")["input"];
  input.editField().maxLength = 4;
  input.editField().excluded = "|¦";
  input.editField().onEnter = logging("enter");
  // Typed before the field was touched, so it has no focus and the text is lost.
  stage.dispatch(platform::TextTyped{"unheard"});
  press(50, 15);
  stage.dispatch(platform::TextTyped{"é|¦\n日本abc"});
  // The bars and the line break are dropped and do not count toward the limit. Four characters
  // remain although they take nine bytes, and "bc" no longer fits.
  EXPECT_EQ(input.text(), "é日本a");
  for (const auto key : {platform::Key::Left, platform::Key::Backspace, platform::Key::Enter}) {
    stage.dispatch(platform::KeyPress{key});
  }
  stage.dispatch(platform::TextTyped{"x"});
  // Left puts the caret before the a, and Backspace removes the character ahead of it. Enter
  // reports but keeps focus and caret, so the x lands in the gap.
  EXPECT_EQ(input.text(), "é日xa");
  EXPECT_THAT(log, ElementsAre("enter"));
}

}  // namespace
}  // namespace dollvane::display
