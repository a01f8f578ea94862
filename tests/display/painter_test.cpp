#include "display/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "display/sketch.h"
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
  Painter painter;
  PlainPainter plain;
};

TEST_F(Painting, RandomChangesGiveThePlainPaintersPicture) {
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
    painter.paint(stage);
    ASSERT_LE(tests::differingPixels(painter.image(), plain.paint(stage)), 4) << "after step " << step;
    ASSERT_LE(painter.bitmapBytes(), 9 * painter.image().pixels.size() * 4);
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

}  // namespace
}  // namespace dollvane::display
