/*
 * Runs the guided tour from one saved counter, `tutorialx[1]`, which is 0 until the tour is
 * offered and then holds the current tip. Offering it sets the counter to 1 and plays the guide's
 * entrance. As the clip reaches the registered frames, their scripts greet the player and arm the
 * button, and every press moves the counter and the clips on. The scripts must be registered
 * before the entrance plays, or nothing would arm the button.
 */
#include "home/tutorial.h"

#include "display/stage.h"

namespace dollvane::home {
namespace {

using display::Clip;

// The frames of the guide's entrance.
constexpr int kEntranceFrame = 3;
constexpr int kArrivingFrame = 9;
constexpr int kGreetingFrame = 31;
constexpr int kWaitingFrame = 42;

constexpr int kLastTip = 11;

/// The tips for which the guide moves to another place.
constexpr struct {
  int tip;
  const char* page;
  const char* hop;
} kMoves[] = {{4, "tut2", "hop2"}, {5, "tut3", "hop1"}, {6, "tut4", "hop2"}, {7, "tut5", "hop1"}, {8, "tut6", "hop2"}};

void leave(Clip& guide) {
  guide["nextbt"].hide();
  guide["chatx"].hide();
  guide["charx"].gotoAndPlay("hop1");
  guide.gotoAndPlay("tut7");
}

// Counts up first, so the first press shows tip 2. Tip 4 also sends the guide to "tut2" with
// "hop2", tips 2, 3, 9 and 10 match no move and change only `chatx` and `spotx`, and tip 11 ends
// the tour.
void nextbtx(GameState& game) {
  Clip& guide = game.stage["tutorial1"];
  const int tip = ++game.account.tutorialx[1];
  guide["chatx"].gotoAndStop(tip);
  guide["spotx"].gotoAndStop(tip);
  if (tip >= kLastTip) return leave(guide);
  for (const auto& move : kMoves) {
    if (move.tip != tip) continue;
    guide.gotoAndStop(move.page);
    guide["charx"].gotoAndPlay(move.hop);
  }
}

void greet(Clip& guide) {
  guide["charx"].gotoAndPlay("hop1");
  guide["chatx"].show();
}

void awaitNext(GameState& game, Clip& guide) {
  guide["nextbt"].show();
  guide["nextbt"].onPress(nextbtx, game);
}

// The layout's numeric value is itself the frame number, so renumbering the layouts would show the
// wrong frames.
void followLayout(GameState& game, Clip& clip) { clip.gotoAndStop(static_cast<int>(game.account.layout)); }

}  // namespace

void addTutorialScripts(GameState& game) {
  display::FrameScripts& scripts = game.stage.scripts();
  scripts.add("tutorialguide", kArrivingFrame, [](Clip& guide) { guide["charx"].gotoAndStop("hop2"); });
  scripts.add("tutorialguide", kGreetingFrame, greet);
  scripts.add("tutorialguide", kWaitingFrame, awaitNext, game);
  for (const char* kind : {"tutorial-spots", "tutorial-stand"}) scripts.add(kind, 1, followLayout, game);
}

void offerTutorial(GameState& game) {
  if (game.account.tutorialx[1] != 0) return;
  game.account.tutorialx[1] = 1;
  game.stage["tutorial1"].gotoAndPlay(kEntranceFrame);
}

}  // namespace dollvane::home
