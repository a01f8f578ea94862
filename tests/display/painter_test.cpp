#include "display/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>

#include "display/sketch.h"
#include "display/text_field.h"
#include "support/pictures.h"

namespace dollvane::display {
namespace {

constexpr const char* kScene = R"svg(
  <linearGradient id="sky"><stop stop-color="#acf"/><stop offset="1" stop-color="#fca" stop-opacity="0.5"/></linearGradient>
  <clipPath id="round"><circle r="70"/></clipPath>
  <rect data-name="sky" width="500" height="950" fill="url(#sky)"/>
  <g data-name="toy#" data-repeat="6 2 170 220" transform="translate(160 240)" data-frames="8">
    <circle data-name="body" r="90" fill="#f66" stroke="#402" stroke-width="6"/>
    <g data-name="stripes" data-mask="body" opacity="0.7">
      <rect data-repeat="4 1 0 40" x="-120" y="-80" width="240" height="25" rx="9" fill="#0a9" stroke="white"/>
    </g>
    <g data-name="wheel" data-on="1-6" data-keys="1: rot=0; 8: rot=90" clip-path="url(#round)">
      <path d="M-99,-9H99V9H-99ZM-9,-99V99H9V-99Z" fill="#fc4" stroke="black" stroke-dasharray="5 3"/>
    </g>
    <text data-name="label" font-size="40" data-width="150" text-anchor="middle">Toy #</text>
  </g>)svg";

struct Painting : testing::Test, tests::Sketch {
  Painting() {
    stage.fitTo({270, 500});
    open(kScene);
  }

  /// Moves a clip by so many of the screen's pixels.
  void shift(Clip& clip, Point by) {
    clip.setPosition(clip.x() + by.x / stage.view().a, clip.y() + by.y / stage.view().d);
  }
  int fromPlain(const Painter& painter) { return tests::differingPixels(painter.image(), plain.paint(stage)); }

  /// A cache alone, and all of them together. One that only `serves` another has that one beside it.
  static std::vector<std::pair<const char*, Painter::Caches>> aloneAndWithAll(bool Painter::Caches::*cache,
                                                                              bool Painter::Caches::*serves = nullptr) {
    Painter::Caches alone{.unchanged = false,
                          .moved = false,
                          .rows = false,
                          .looks = false,
                          .texts = false,
                          .stencilChecks = false,
                          .nested = false};
    alone.*cache = true;
    if (serves) alone.*serves = true;
    return {{"alone", alone}, {"with all", {}}};
  }

  Painter painter;
  PlainPainter plain;
};

TEST_F(Painting, RandomChangesGiveThePlainPaintersPicture) {
  // On one thread the bands are taller than on many.
  Painter alone(Painter::Moves::exact, 1);
  std::mt19937 random(7);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  for (int step = 0; step < 400; ++step) {
    Clip* clip = stage.root().children()[below(static_cast<int>(stage.root().children().size()))].get();
    while (!clip->children().empty() && below(2)) clip = clip->children()[random() % clip->children().size()].get();
    switch (below(10)) {
      case 0: clip->setPosition(below(5000) / 10.0, below(9000) / 10.0); break;
      case 1: clip->setScale(below(9) / 4.0 - 0.5, below(8) / 4.0); break;
      case 2: clip->setRotation(below(360)); break;
      case 3: clip->setAlpha(below(6) / 4.0); break;
      case 4: clip->setTint(random() & 0xFFFFFF, below(3) / 2.0); break;
      case 5: clip->setVisible(below(4) > 0); break;
      case 6: clip->bringToFront(); break;
      case 7: clip->gotoAndPlay(below(9)); break;
      case 8: clip->isText() ? clip->setText(std::to_string(random())) : clip->stop(); break;
      case 9: stage.tick(); break;
    }
    if (below(3) == 0) continue;
    const Image& truth = plain.paint(stage);
    for (Painter* each : {&painter, &alone}) {
      each->paint(stage);
      ASSERT_LE(tests::differingPixels(each->image(), truth), 4) << "after step " << step;
      ASSERT_LE(each->bitmapBytes(), 9 * each->image().pixels.size() * 4);
    }
  }
}

TEST_F(Painting, OnlyWhatChangedIsPainted) {
  painter.paint(stage);
  stage.tick();
  stage["toy1"].hide();
  stage["toy1"].show();
  EXPECT_TRUE(painter.paint(stage).empty());

  stage["toy1.label"].setText("New");
  int area = 0;
  for (const PixelRect& rect : painter.paint(stage)) area += rect.width * rect.height;
  EXPECT_GT(area, 0);
  EXPECT_LT(area, 80 * 40);
}

TEST_F(Painting, WhatMovesLooksAsIfPaintedAnew) {
  struct Case {
    const char* what;
    Point step;
    bool touched;
  };
  // By whole pixels a toy is shown from its bitmap, and by a fraction it is painted where it is unless a finger is
  // down.
  for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::moved)) {
    for (const auto& [what, step, touched] :
         {Case{"whole pixels", {19, -7}, false}, Case{"whole pixels", {-3, 11}, true},
          Case{"a fraction", {3.4, 1.7}, false}}) {
      stage.open("sketch.svg");
      Painter moving(Painter::Moves::snapWhileTouched, 0, caches);
      touch(touched ? platform::TouchPhase::Press : platform::TouchPhase::Release, 1, 1);
      moving.paint(stage);
      for (int frame = 0; frame < 4; ++frame) {
        shift(stage["toy1"], step);
        shift(stage["toy3"], {-step.x, step.y});
        moving.paint(stage);
        ASSERT_LE(fromPlain(moving), 4) << what << " " << with << ", frame " << frame;
      }
      EXPECT_EQ(moving.hits().moved > 0, step.x == std::round(step.x)) << what << " " << with;
      stage["toy1.label"].setText("Moved");
      moving.paint(stage);
      EXPECT_LE(fromPlain(moving), 4) << what << " " << with << ", after a change";
    }
  }
}

TEST_F(Painting, WhatMovesAndLosesAPartAtOnceIsPaintedAnew) {
  for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::moved)) {
    stage.open("sketch.svg");
    Painter painter(Painter::Moves::exact, 0, caches);
    painter.paint(stage);
    for (const char* lost : {"", "", "toy1.label"}) {
      if (*lost) {
        // Until now, what moved was shown from the bitmap that it had.
        EXPECT_GT(painter.hits().moved, 0u) << with;
        stage[lost].hide();
      }
      shift(stage["toy1"], {19, -7});
      painter.paint(stage);
      ASSERT_LE(fromPlain(painter), 4) << with << ", without " << lost;
    }
  }
}

TEST_F(Painting, WhatMovesByFractionsWhileTouchedIsSnappedAndThenPaintedWhereItIs) {
  Painter moving(Painter::Moves::snapWhileTouched);
  Clip& toy = stage["toy1"];
  const Point start{toy.x(), toy.y()};
  const Point step{5.3, 2.6};
  press(1, 1);
  moving.paint(stage);
  // The first step is painted anew; from then on the toy is shown from that bitmap, at the nearest whole pixel.
  for (int frame = 1; frame <= 4; ++frame) {
    toy.setPosition(start);
    shift(toy, {step.x + std::round(step.x * (frame - 1)), step.y + std::round(step.y * (frame - 1))});
    const Image snapped = plain.paint(stage);
    toy.setPosition(start);
    shift(toy, {step.x * frame, step.y * frame});
    moving.paint(stage);
    ASSERT_LE(tests::differingPixels(moving.image(), snapped), 4) << "frame " << frame;
  }
  EXPECT_GT(fromPlain(moving), 4);

  touch(platform::TouchPhase::Release, 1, 1);
  EXPECT_FALSE(moving.paint(stage).empty());
  EXPECT_LE(fromPlain(moving), 4);
  EXPECT_TRUE(moving.paint(stage).empty());
}

TEST_F(Painting, ABitmapAroundWhatIsSnappedShowsItWhereItIsOnceItRests) {
  write("card.svg", R"svg(<rect width="500" height="950" fill="#acf"/>
    <g data-name="card" transform="translate(100 100)">
      <rect width="300" height="300" rx="40" fill="#fc4" stroke="#402" stroke-width="8"/>
      <circle data-repeat="36 6 45 45" cx="30" cy="30" r="15" fill="#0a9" stroke="white" stroke-dasharray="4 2"/>
      <g data-name="star" transform="translate(150 150)">
        <path d="M-99,-9H99V9H-99ZM-9,-99V99H9V-99Z" fill="#f66" stroke="black" stroke-dasharray="5 3"/></g>
    </g>)svg");
  stage.open("card.svg");
  Painter moving(Painter::Moves::snapWhileTouched);
  Clip& star = stage["card.star"];
  const Point start = star.position();
  // The star is dragged to and fro by a fraction, and the card around it comes back to the same look.
  const auto drag = [&](int step) {
    star.setPosition(start);
    shift(star, {step % 2 * 5.3, step % 2 * 2.6});
    moving.paint(stage);
  };
  press(1, 1);
  for (int step = 0; step < 8; ++step) drag(step);
  touch(platform::TouchPhase::Release, 1, 1);
  for (int step = 8; step < 12; ++step) {
    drag(step);
    moving.paint(stage);
    ASSERT_LE(fromPlain(moving), 4) << "step " << step;
  }
  EXPECT_GT(moving.hits().looks, 0u);
}

TEST_F(Painting, TheSiblingsOfATurningWheelAreKeptTogetherAsTheyWere) {
  write("cart.svg", R"svg(<g data-name="cart" transform="translate(250 400)">
    <rect data-name="bed" x="-200" y="-60" width="400" height="120" rx="30" fill="#0a9" stroke="#402" stroke-width="8"/>
    <circle data-name="lamp" cx="-120" r="50" fill="#fc4" stroke="black" stroke-width="3"/>
    <g data-name="wheel"><path d="M-99,-9H99V9H-99ZM-9,-99V99H9V-99Z" fill="#f66" stroke="black"/></g>
    <rect data-name="flag" x="60" y="-90" width="120" height="70" fill="#acf" stroke="white" stroke-width="5"/>
    <text data-name="label" font-size="40" y="40" text-anchor="middle">Cart</text>
  </g>)svg");
  for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::rows)) {
    stage.open("cart.svg");
    Painter painter(Painter::Moves::exact, 0, caches);
    painter.paint(stage);
    for (int frame = 0; frame < 12; ++frame) {
      stage["cart.wheel"].setRotation(frame * 7);
      // What lies beside the wheel changes now and then, and so does the order.
      if (frame == 5) stage["cart.label"].setText("Wheel");
      if (frame == 8) stage["cart.bed"].bringToFront();
      if (frame == 10) stage["cart.lamp"].setAlpha(0.3);
      painter.paint(stage);
      ASSERT_LE(fromPlain(painter), 4) << with << ", frame " << frame;
    }
    EXPECT_GT(painter.hits().rows, 0u) << with;
  }
}

TEST_F(Painting, WhatComesNewAndDoesNotPlayIsKeptFromItsFirstFrame) {
  write("page.svg",
        R"svg(<rect data-name="card" width="500" height="700" rx="40" fill="#acf" stroke="#402" stroke-width="8"/>
    <g data-name="spinner" data-frames="8" data-play="true" transform="translate(250 350)">
      <g data-keys="1: rot=0; 8: rot=80"><path d="M-99,-9H99V9H-99ZM-9,-99V99H9V-99Z" fill="#f66" stroke="black"/></g>
    </g>)svg");
  for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::unchanged)) {
    stage.open("page.svg");
    Painter painter(Painter::Moves::exact, 0, caches);
    painter.paint(stage);
    EXPECT_GT(painter.bitmapBytes(), 0u) << "the card, beside what plays, " << with;
    for (int frame = 0; frame < 6; ++frame) {
      stage.tick();
      painter.paint(stage);
      ASSERT_LE(fromPlain(painter), 4) << with << ", frame " << frame;
    }
    EXPECT_GT(painter.hits().unchanged, 0u) << with;
    // What was new but changes at once is painted as it is.
    stage["card"].setTint(0x00FF00, 0.5);
    painter.paint(stage);
    EXPECT_LE(fromPlain(painter), 4) << with;
  }
}

TEST_F(Painting, CostlyPartsOutliveAChangeBesideThemInTheBitmapAroundThem) {
  // Two dolls of many shapes share a panel with a label; in the window, the dolls lie across the edge of its stencil.
  const auto panel = [](const std::string& clip) {
    return R"svg(<clipPath id="window"><rect x="20" y="20" width="230" height="300"/></clipPath>
      <rect width="500" height="950" fill="#acf"/>
      <g data-name="panel" )svg" +
           clip + R"svg(>
        <g data-name="doll#" data-repeat="2 2 120 0" transform="translate(15 60)">
          <circle data-repeat="120 10 20 25" cx="10" cy="10" r="14" fill="#f66" stroke="#402" stroke-width="3"/></g>
        <text data-name="label" x="30" y="380" font-size="40">Panel</text>
      </g>)svg";
  };
  write("in-the-open.svg", panel(""));
  write("in-a-window.svg", panel(R"x(clip-path="url(#window)")x"));
  for (const auto& [file, inWindow] : {std::pair{"in-the-open.svg", false}, std::pair{"in-a-window.svg", true}}) {
    // The parts are kept inside a bitmap of what did not change.
    for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::nested, &Painter::Caches::unchanged)) {
      stage.open(file);
      Painter painter(Painter::Moves::exact, 0, caches);
      painter.paint(stage);
      stage["panel.label"].setText("Changed");
      painter.paint(stage);
      ASSERT_LE(fromPlain(painter), 4) << file << ", " << with << ", beside the dolls";
      EXPECT_EQ(painter.hits().nested > 0, !inWindow) << file << ", " << with;
      // A doll that changes is painted as it is now.
      stage["panel.doll1"].setTint(0x00FF00, 0.5);
      painter.paint(stage);
      ASSERT_LE(fromPlain(painter), 4) << file << ", " << with << ", the doll";
    }
  }
}

TEST_F(Painting, WhatLiesAcrossTheEdgeOfAStencilIsClippedShapeByShape) {
  // Kept as a bitmap and then clipped, a block whose edge is the stencil's would show a lighter seam there.
  write("window.svg", R"svg(<clipPath id="hole"><rect x="101" y="201" width="300" height="400"/></clipPath>
    <rect width="500" height="950" fill="white"/>
    <g data-name="window" clip-path="url(#hole)">
      <g data-name="block"><rect data-repeat="6 1 0 0" x="101" y="250" width="100" height="300"/></g>
      <rect data-name="bar" x="100" y="380" width="300" height="40" fill="#f66"/>
    </g>)svg");
  // Whether the block is seen whole is asked again on each frame, and answered from the first.
  for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::stencilChecks, &Painter::Caches::unchanged)) {
    stage.open("window.svg");
    Painter painter(Painter::Moves::exact, 0, caches);
    painter.paint(stage);
    for (int frame = 1; frame <= 4; ++frame) {
      stage["window.bar"].setRotation(frame * 20);
      painter.paint(stage);
      ASSERT_LE(fromPlain(painter), 4) << with << ", frame " << frame;
    }
    EXPECT_GT(painter.hits().stencilChecks, 0u) << with;
  }
}

TEST_F(Painting, WhatAStencilLetsThroughWholeLooksTheSameFromABitmap) {
  // Cairo fills a shape that crosses itself otherwise within a stencil than alone, here by up to a whole pixel's
  // coverage, though the stencil lets all of it through: a bitmap of the knots painted alone would differ from their
  // shapes on the screen.
  write("knots.svg", R"svg(<clipPath id="slant"><path d="M-10.5,-10.5L190,-8L180,185L-9,181Z"/></clipPath>
    <rect width="200" height="200" fill="white"/>
    <g data-name="window" clip-path="url(#slant)">
      <g data-name="knots"><g data-repeat="24 6 22 22">
        <path d="M24.61,29.869C11.616,20.413 27.395,27.755 18.169,11.68C25.193,24.119 16.452,23.017 15.99,25.985L26.614,22.3Z"/>
      </g></g>
      <rect data-name="bar" y="30" width="200" height="3" fill="#f66"/>
    </g>)svg");
  struct Case {
    const char* what;
    bool Painter::Caches::*cache;
    std::uint64_t Painter::Hits::*hits;
    std::function<void(int)> change;
  };
  const Case cases[] = {
      {"beside a bar that turns", &Painter::Caches::unchanged, &Painter::Hits::unchanged,
       [&](int frame) { stage["window.bar"].setRotation(frame * 10); }},
      {"moved by whole pixels", &Painter::Caches::moved, &Painter::Hits::moved,
       [&](int) {
         shift(stage["window.knots"], {2, 1});
       }},
  };
  for (const auto& [what, cache, hits, change] : cases) {
    for (const auto& [with, caches] : aloneAndWithAll(cache)) {
      stage.open("knots.svg");
      stage.setView({200, 200}, {});
      Painter painter(Painter::Moves::exact, 0, caches);
      painter.paint(stage);
      for (int frame = 1; frame <= 4; ++frame) {
        change(frame);
        painter.paint(stage);
        ASSERT_LE(fromPlain(painter), 4) << what << " " << with << ", frame " << frame;
      }
      EXPECT_GT(painter.hits().*hits, 0u) << what << " " << with;
    }
  }
}

TEST_F(Painting, WordsThatComeBackAreNotSetAgain) {
  struct Words {
    const char* text;
    std::optional<std::size_t> caret;
  };
  // The same words with the caret elsewhere or without it are set otherwise.
  const Words turns[] = {{"Toy 1", {}}, {"Toy 1", 1}, {"Toy 1", 4}, {"Other", 4}};
  for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::texts)) {
    stage.open("sketch.svg");
    Painter painter(Painter::Moves::exact, 0, caches);
    Clip& label = stage["toy1.label"];
    for (int step = 0; step < 8; ++step) {
      const auto& [text, caret] = turns[step % std::size(turns)];
      label.setText(text);
      label.editField().caret = caret;
      painter.paint(stage);
      ASSERT_LE(fromPlain(painter), 4) << with << ", step " << step;
    }
    EXPECT_GT(painter.hits().texts, 0u) << with;
  }
}

TEST_F(Painting, WhatComesBackToHowItLookedIsShownAsItWas) {
  for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::looks)) {
    stage.open("sketch.svg");
    Painter painter(Painter::Moves::exact, 0, caches);
    painter.paint(stage);
    for (int step = 0; step < 9; ++step) {
      // Two looks take turns, and now and then one is a little different.
      stage["toy1"].setRotation(step % 2 * 30);
      stage["toy2"].setScale(step % 2 ? 0.5 : 1, 1);
      stage["toy2.label"].setText(step == 6 ? "Other" : "Toy 2");
      painter.paint(stage);
      ASSERT_LE(fromPlain(painter), 4) << with << ", step " << step;
    }
    EXPECT_GT(painter.hits().looks, 0u) << with;
  }
}

TEST_F(Painting, LooksThatDifferInOneThingAreNotShownFromEachOthersBitmaps) {
  struct Case {
    const char* what;
    std::function<void(bool)> change;
  };
  const Case cases[] = {
      {"the opacity of a part", [&](bool other) { stage["toy1.body"].setAlpha(other ? 0.4 : 1); }},
      {"the tint", [&](bool other) { stage["toy1"].setTint(other ? 0x00FF00 : 0xFF0000, 0.5); }},
  };
  for (const auto& [what, change] : cases) {
    for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::looks)) {
      stage.open("sketch.svg");
      Painter painter(Painter::Moves::exact, 0, caches);
      // Two looks take turns, each in two places, so that both come back often.
      for (int step = 0; step < 20; ++step) {
        stage["toy1"].setRotation(step % 2 * 30);
        change(step % 4 < 2);
        painter.paint(stage);
        ASSERT_LE(fromPlain(painter), 4) << what << " " << with << ", step " << step;
      }
      EXPECT_GT(painter.hits().looks, 0u) << what << " " << with;
    }
  }
}

TEST_F(Painting, ALookThatTheScreenCutOffIsPaintedWholeOnALargerScreen) {
  // Under the same view, a toy that lay across the bottom edge looks the same on a taller screen, where all of it
  // shows.
  const Matrix view = stage.view();
  const int cut = static_cast<int>(view.ty + view.d * stage["toy5"].y());
  for (const auto& [with, caches] : aloneAndWithAll(&Painter::Caches::looks)) {
    stage.open("sketch.svg");
    Painter painter(Painter::Moves::exact, 0, caches);
    for (int step = 0; step < 16; ++step) {
      stage.setView({270, step < 8 ? cut : 500}, view);
      stage["toy5"].setRotation(step % 2 * 30);
      painter.paint(stage);
      ASSERT_LE(fromPlain(painter), 4) << with << ", step " << step;
    }
    EXPECT_GT(painter.hits().looks, 0u) << with;
  }
}

TEST_F(Painting, AChangeOfQualityRepaintsEverythingKept) {
  using platform::Quality;
  // At one quality a toy takes turns between two looks long enough to be remembered, and then the same at another.
  for (const auto& [before, after] : {std::pair{Quality::Low, Quality::High}, std::pair{Quality::High, Quality::Low}}) {
    Painter painter;
    for (int step = 0; step < 12; ++step) {
      const Quality quality = step < 8 ? before : after;
      stage["toy1"].setRotation(step % 2 * 30);
      painter.paint(stage, quality);
      ASSERT_LE(tests::differingPixels(painter.image(), plain.paint(stage, quality)), 4) << "step " << step;
    }
    // Nothing else changes with the quality.
    painter.paint(stage, before);
    EXPECT_LE(tests::differingPixels(painter.image(), plain.paint(stage, before)), 4);
  }
}

TEST_F(Painting, AbsurdNumbersSpoilNothingElse) {
  stage["toy1"].hide();
  const Image without = plain.paint(stage);
  stage["toy1"].show();
  for (const double absurd : {0.0, 1e9, -1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
    stage["toy1"].setScale(absurd, 1);
    painter.paint(stage);
    EXPECT_LE(tests::differingPixels(painter.image(), without), 4) << absurd;
  }
}

TEST(Erasing, LayersRubbedOutWithinClipsAgreeInBandsAndBitmaps) {
  // A layer rubs out what the layers above it draw: round shapes, strokes and a shape clipped by its own path, in an
  // item clipped again by its clip; so the coverage of each eraser meets the edges of both clips.
  tests::Sketch sketch;
  sketch.stage.fitTo({270, 500});
  sketch.write("hats/02-bow.svg", R"svg(<clipPath id="half"><rect x="-40" width="90" height="90"/></clipPath>
    <circle class="c4" cx="20" cy="30" r="38" fill="#36c"/>
    <ellipse class="c1" cx="35" cy="35" rx="30" ry="18" stroke="#222" stroke-width="5" stroke-dasharray="7 3"/>
    <circle class="c1" cx="5" cy="10" r="24" clip-path="url(#half)"/>
    <path class="c4" d="M-20,60Q20,0 60,60" fill="none" stroke="#c36" stroke-width="9"/>)svg");
  Clip& root = sketch.open(R"svg(<clipPath id="round"><circle cx="20" cy="30" r="33"/></clipPath>
    <rect width="270" height="500" fill="#fd8"/>
    <g data-name="hat" data-items="hats" data-layers="c1 c4" clip-path="url(#round)"/>)svg");
  Clip& hat = root["hat"];
  for (const auto& layer : hat.children()) layer->gotoAndStop(2);
  hat["c1"].setTint(0xF0A020);

  Painter painter;
  PlainPainter plain;
  for (int frame = 0; frame < 6; ++frame) {
    hat.setPosition(40 + 23.37 * frame, 30 + 61.3 * frame);
    hat.setScale(1.7 + 0.3 * frame, 1.7 + 0.3 * frame);
    if (frame % 2) hat["c1"].setAlpha(0.6);
    painter.paint(sketch.stage);
    ASSERT_LE(tests::differingPixels(painter.image(), plain.paint(sketch.stage)), 4) << "frame " << frame;
  }
}

}  // namespace
}  // namespace dollvane::display
