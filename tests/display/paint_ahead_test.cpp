#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "display/painter.h"
#include "display/sketch.h"
#include "display/symbol.h"
#include "support/pictures.h"

namespace dollvane::display {
namespace {

using Clock = std::chrono::steady_clock;

// A book whose second frame shows a page of two cards, which are costly to paint.
constexpr const char* kBook = R"svg(
  <g data-name="book" data-frames="2" data-script="1: stop">
    <rect width="500" height="950" fill="#acf"/>
    <g data-name="page" data-on="2">
      <g data-name="card#" data-repeat="2 1 0 420" transform="translate(40 40)">
        <rect width="420" height="380" rx="30" fill="#fc4" stroke="#402" stroke-width="6"/>
        <circle data-repeat="80 10 40 40" cx="30" cy="30" r="16" fill="#0a9" stroke="white" stroke-dasharray="4 2"/>
        <text data-name="label" x="210" y="360" font-size="30" text-anchor="middle">Card</text>
      </g>
    </g>
  </g>)svg";

struct PaintingAhead : testing::Test, tests::Sketch {
  PaintingAhead() {
    stage.fitTo({270, 500});
    open(kBook);
  }

  /// Copies of the page's cards under the stage's `ahead()`, where the page will show them, or that far away.
  void placeCardsAhead(Point away = {}) {
    Clip& book = stage["book"];
    const auto& placements = book.symbol().children;
    const auto page =
        std::find_if(placements.begin(), placements.end(), [](const auto& p) { return p.name == "page"; });
    for (const Placement& card : page->symbol.get().children) {
      Clip& copy = stage.ahead().add(card, card.name);
      copy.setMatrix(Matrix{1, 0, 0, 1, away.x, away.y} * book.toStage() * page->matrix * page->symbol.get().origin *
                     copy.matrix());
    }
  }
  void clearAhead() {
    for (const auto& card : std::vector(stage.ahead().children())) card->remove();
  }
  void turnPage() { stage["book"].gotoAndStop(2); }
  int fromPlain(Painter& painter) {
    painter.paint(stage);
    return tests::differingPixels(painter.image(), plain.paint(stage));
  }
  static Clock::time_point later() { return Clock::now() + std::chrono::seconds(30); }

  PlainPainter plain;
};

TEST_F(PaintingAhead, WhatIsPaintedAheadIsShownFromItsMemoryAndLooksAsIfPaintedPlainly) {
  struct Case {
    const char* with;
    unsigned threads;
    bool ahead;
  };
  // On one thread the bands, and so the strips of the bitmaps, are taller than on many.
  for (const auto& [with, threads, ahead] :
       {Case{"one thread", 1, true}, Case{"four threads", 4, true}, Case{"the switch off", 0, false}}) {
    open(kBook);
    Painter painter(Painter::Moves::exact, threads, {.ahead = ahead});
    painter.paint(stage);
    placeCardsAhead();
    EXPECT_TRUE(painter.paintAhead(stage, later())) << with;
    // Painting ahead shows nothing.
    EXPECT_TRUE(painter.paint(stage).empty()) << with;
    turnPage();
    EXPECT_EQ(fromPlain(painter), 0) << with;
    EXPECT_EQ(painter.hits().ahead, ahead ? 2u : 0u) << with;
    clearAhead();
  }
}

TEST_F(PaintingAhead, ALookThatChangedAfterItWasPaintedAheadIsPaintedAsItIs) {
  struct Case {
    const char* change;
    void (*make)(Clip& card);
  };
  // Each changes the first card of the page, after its copy was painted ahead; the other card is shown from it.
  for (const auto& [change, make] : {
           Case{"a text", [](Clip& card) { card["label"].setText("Changed"); }},
           Case{"a tint", [](Clip& card) { card.setTint(0x336699, 0.5); }},
           Case{"opacity", [](Clip& card) { card.setAlpha(0.5); }},
           Case{"a move by a pixel", [](Clip& card) { card.setX(card.x() + 1 / card.stage().view().a); }},
           Case{"a part hidden", [](Clip& card) { card.children().back()->hide(); }},
       }) {
    open(kBook);
    Painter painter;
    painter.paint(stage);
    placeCardsAhead();
    painter.paintAhead(stage, later());
    turnPage();
    make(stage["book.page.card1"]);
    EXPECT_EQ(fromPlain(painter), 0) << change;
    EXPECT_EQ(painter.hits().ahead, 1u) << change;
    clearAhead();
  }
}

TEST_F(PaintingAhead, KeepsToItsScreenOfMemory) {
  Painter painter;
  painter.paint(stage);
  const std::size_t before = painter.bitmapBytes();
  // Eight pairs of cards, side by side, take more than a screen.
  for (int pair = 0; pair < 8; ++pair) placeCardsAhead({pair * 10.0, 0});
  painter.paintAhead(stage, later());
  const std::size_t screen = painter.image().pixels.size() * 4;
  EXPECT_GT(painter.bitmapBytes(), before + screen / 2);
  EXPECT_LE(painter.bitmapBytes(), before + screen);
  // What is no longer expected is forgotten.
  clearAhead();
  painter.paintAhead(stage, later());
  EXPECT_EQ(painter.bitmapBytes(), before);
}

TEST_F(PaintingAhead, StopsAtItsDeadlineAndGoesOnWhereItStopped) {
  Painter painter(Painter::Moves::exact, 1);
  painter.paint(stage);
  placeCardsAhead();
  EXPECT_FALSE(painter.paintAhead(stage, Clock::now()));
  EXPECT_FALSE(painter.paintAhead(stage, Clock::now()));
  EXPECT_TRUE(painter.paintAhead(stage, later()));
  turnPage();
  EXPECT_EQ(fromPlain(painter), 0);
  EXPECT_EQ(painter.hits().ahead, 2u);

  // What is not painted by the time that it shows is painted then.
  clearAhead();
  open(kBook);
  Painter late(Painter::Moves::exact, 1);
  late.paint(stage);
  placeCardsAhead();
  EXPECT_FALSE(late.paintAhead(stage, Clock::now()));
  turnPage();
  EXPECT_EQ(fromPlain(late), 0);
  EXPECT_EQ(late.hits().ahead, 2u);
}

}  // namespace
}  // namespace dollvane::display
