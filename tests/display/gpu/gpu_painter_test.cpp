#include "display/gpu/gpu_painter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

#include "display/sketch.h"
#include "platform/headless/surfaceless_gl.h"
#include "support/pictures.h"

namespace dollvane::display {
namespace {

constexpr const char* kToys = R"svg(
  <linearGradient id="dusk"><stop stop-color="#fca"/><stop offset="1" stop-color="#62a" stop-opacity="0.6"/></linearGradient>
  <clipPath id="porthole"><circle r="60"/></clipPath>
  <rect width="270" height="500" fill="url(#dusk)"/>
  <g data-name="doll" transform="translate(90 120)">
    <ellipse data-name="head" rx="50" ry="60" fill="#fdc" stroke="#402" stroke-width="4"/>
    <path data-name="fringe" d="M-50,-10C-40,-70 40,-70 50,-10L30,-30L10,-5L-10,-30L-30,-5Z" fill="#a52" stroke="#402"/>
    <g data-name="eyes"><circle cx="-18" cy="5" r="6"/><circle cx="18" cy="5" r="6"/></g>
  </g>
  <g data-name="window" transform="translate(180 300)" clip-path="url(#porthole)">
    <rect data-name="pane" x="-80" y="-80" width="160" height="160" fill="#9cf"/>
    <path data-name="bar" d="M-90,-8H90V8H-90Z" fill="#c36" stroke="white" stroke-width="3"/>
  </g>
  <g data-name="badge" transform="translate(80 380)">
    <circle data-name="disc" r="45" fill="#f66" stroke="#402" stroke-width="5"/>
    <g data-name="stripes" data-mask="disc">
      <rect data-repeat="3 1 0 30" x="-60" y="-40" width="120" height="14" fill="#0a9"/>
    </g>
    <text data-name="label" font-size="24" y="8" text-anchor="middle">Hi</text>
  </g>)svg";

class GpuPainting : public testing::Test, public tests::Sketch {
 protected:
  void SetUp() override {
    std::string whyNot;
    context_ = platform::surfacelessGl(whyNot);
    if (!context_) GTEST_SKIP() << "no OpenGL ES here: " << whyNot;
    painter.emplace();
    stage.fitTo({270, 500});
  }

  int fromPlain() {
    painter->paint(stage);
    return tests::differingPixels(painter->image(), plain.paint(stage));
  }

 private:
  std::unique_ptr<platform::GlContext> context_;

 protected:
  std::optional<GpuPainter> painter;
  PlainPainter plain;
};

// Sampling a texture kept at twice the scale smooths an edge a little otherwise than painting it where it is. On these
// scenes at most one pixel differed beyond what anti-aliasing explains; the bound is the CPU painter's own.
constexpr int kTolerance = 4;

TEST_F(GpuPainting, ComposesWhatThePlainPainterPaints) {
  struct Case {
    const char* what;
    std::function<void(Stage&, int frame)> change;
  };
  const Case cases[] = {
      {"move", [](Stage& s, int f) { s["doll"].setPosition(90 + 13.37 * f, 120 + 7.7 * f); }},
      {"turn", [](Stage& s, int f) { s["doll"].setRotation(23.0 * f); }},
      {"sway",
       [](Stage& s, int f) {
         s["doll.fringe"].setRotation(f % 2 ? 6 : -4);
         s["doll"].setScale(1 + 0.05 * f, 1 - 0.03 * f);
       }},
      {"stencil",
       [](Stage& s, int f) {
         s["window.bar"].setRotation(17.0 * f);
         s["window"].setPosition(180 - 9.3 * f, 300 + 4.1 * f);
       }},
      {"mask", [](Stage& s, int f) { s["badge.stripes"].setRotation(11.0 * f); }},
      {"alpha",
       [](Stage& s, int f) {
         s["doll"].setAlpha(1 - 0.15 * f);
         s["badge"].setAlpha(0.3 + 0.1 * f);
         s["window.pane"].setAlpha(0.5);
       }},
      {"tint",
       [](Stage& s, int f) {
         s["doll"].setTint(0x20A0F0, 0.2 * f);
         s["badge.disc"].setTint(0x00FF00, 0.5);
       }},
  };
  for (const auto& [what, change] : cases) {
    open(kToys);
    for (int frame = 0; frame < 5; ++frame) {
      change(stage, frame);
      ASSERT_LE(fromPlain(), kTolerance) << what << ", frame " << frame;
    }
  }
}

TEST_F(GpuPainting, RubsOutWithErasers) {
  // A layer rubs out what the layers above it draw, including a shape clipped by its own path. (Within a stencil, Cairo
  // lays a layer that it began inside the clip through the clip twice, so that such a picture comes out fainter along
  // the stencil's edge than it does here.)
  write("hats/02-bow.svg", R"svg(<clipPath id="half"><rect x="-40" width="90" height="90"/></clipPath>
    <circle class="c4" cx="20" cy="30" r="38" fill="#36c"/>
    <ellipse class="c1" cx="35" cy="35" rx="30" ry="18" stroke="#222" stroke-width="5" stroke-dasharray="7 3"/>
    <circle class="c1" cx="5" cy="10" r="24" clip-path="url(#half)"/>
    <path class="c4" d="M-20,60Q20,0 60,60" fill="none" stroke="#c36" stroke-width="9"/>)svg");
  Clip& root = open(R"svg(<rect width="270" height="500" fill="#fd8"/>
    <g data-name="hat" data-items="hats" data-layers="c1 c4"/>)svg");
  Clip& hat = root["hat"];
  for (const auto& layer : hat.children()) layer->gotoAndStop(2);
  hat["c1"].setTint(0xF0A020);
  for (int frame = 0; frame < 5; ++frame) {
    hat.setPosition(40 + 23.37 * frame, 30 + 61.3 * frame);
    hat.setScale(1.7 + 0.3 * frame, 1.7 + 0.3 * frame);
    if (frame % 2) hat["c1"].setAlpha(0.6);
    ASSERT_LE(fromPlain(), kTolerance) << "frame " << frame;
  }
}

TEST_F(GpuPainting, DrawsAgainWhatStayedTheSameOrOnlyMoved) {
  struct Case {
    const char* what;
    std::function<void(Stage&, int frame)> change;
    bool allAgain;  ///< Every look of a frame but the first is drawn from the one before.
  };
  const Case cases[] = {
      {"move", [](Stage& s, int f) { s["doll"].setPosition(90 + 13.37 * f, 120 + 7.7 * f); }, true},
      {"move a mask", [](Stage& s, int f) { s["badge"].setPosition(80 + 9.5 * f, 380 - 6.25 * f); }, true},
      {"over the edge and back", [](Stage& s, int f) { s["doll"].setPosition(90 - 45.0 * (f % 4), 120); }, false},
      {"fade what holds a look", [](Stage& s, int f) { s["doll.fringe"].setAlpha(1 - 0.2 * f); }, false},
      {"change a neighbour", [](Stage& s, int f) { s["doll.eyes"].setRotation(9.0 * f); }, false},
  };
  for (const auto& [what, change, allAgain] : cases) {
    open(kToys);
    painter.emplace();
    for (int frame = 0; frame < 6; ++frame) {
      change(stage, frame);
      ASSERT_LE(fromPlain(), kTolerance) << what << ", frame " << frame;
      const GpuPainter::Figures& figures = painter->figures();
      if (frame == 0) continue;
      EXPECT_GT(figures.looksDrawnAgain, 0) << what << ", frame " << frame;
      // Looks painted exactly as they stood are painted larger on the first move by a fraction of a pixel.
      if (allAgain && frame > 1) {
        EXPECT_EQ(figures.looksDrawnAgain, figures.looks) << what << ", frame " << frame;
      }
    }
  }
}

/// The most by which a channel of two pictures of one size differs.
int largestGap(const Image& a, const Image& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    for (const int shift : {0, 8, 16, 24}) {
      most = std::max(
          most, std::abs(static_cast<int>(a.pixels[i] >> shift & 255) - static_cast<int>(b.pixels[i] >> shift & 255)));
    }
  }
  return most;
}

TEST_F(GpuPainting, PaintsWhatStandsStillAsShownAndLargerOnceItMoves) {
  // Whatever stands upright is painted pixel for pixel as the plain painter paints it, even a fraction of a pixel off
  // the grid, and once for each place within a pixel; what turns, or moves by fractions, is painted larger once. (The
  // stage shows 19 units in 10 pixels. The edge of a stencil differs anyway, and is left out.)
  constexpr double kPixel = 1.9;
  constexpr int kAsShown = 6;
  open(kToys);
  stage["window"].setVisible(false);
  stage["doll"].setPosition(90.3, 120.6);
  stage["badge"].setScale(0.8, 1.1);
  painter->paint(stage);
  EXPECT_LE(largestGap(painter->image(), plain.paint(stage)), kAsShown);
  const std::size_t still = painter->figures().uploadBytes;
  EXPECT_GT(still, 0u);
  stage["doll"].setX(90.3 + 3 * kPixel);
  painter->paint(stage);
  EXPECT_EQ(painter->figures().uploadBytes, 0u) << "moved by whole pixels";
  EXPECT_LE(largestGap(painter->image(), plain.paint(stage)), kAsShown);

  stage["doll"].setRotation(5);
  stage["badge"].setX(80 + kPixel / 2);
  painter->paint(stage);
  ASSERT_LE(tests::differingPixels(painter->image(), plain.paint(stage)), kTolerance);
  const std::size_t moving = painter->figures().uploadBytes;
  EXPECT_GT(moving, 2 * still / 3) << "larger than the doll's and the badge's looks as shown";
  for (int frame = 1; frame <= 4; ++frame) {
    stage["doll"].setRotation(5 - 3.0 * frame);
    stage["doll"].setX(90.3 + 2.0 * frame);
    stage["badge"].setX(80 + kPixel / 2 + 1.25 * frame);
    painter->paint(stage);
    EXPECT_EQ(painter->figures().uploadBytes, 0u) << "frame " << frame;
    ASSERT_LE(tests::differingPixels(painter->image(), plain.paint(stage)), kTolerance) << "frame " << frame;
  }
}

TEST_F(GpuPainting, PaintsOfALookLargerThanTheScreenWhatLiesOnIt) {
  // A field of stripes twenty screens large, of which the screen shows a corner, and which then moves by whole pixels
  // far enough that what lay off the screen comes on.
  open(R"svg(<g data-name="field" transform="translate(-1000 -1500)">
    <rect width="4000" height="6000" fill="#9c6"/>
    <rect data-repeat="40 1 0 150" width="4000" height="60" fill="#363"/>
    <circle data-repeat="20 1 200 300" cx="1100" cy="1600" r="40" fill="#fd8"/>
  </g>)svg");
  painter->paint(stage);
  ASSERT_LE(tests::differingPixels(painter->image(), plain.paint(stage)), kTolerance);
  const std::size_t wholeField = std::size_t{4} * 4000 * 6000 / (1.9 * 1.9);
  EXPECT_LT(painter->figures().uploadBytes, wholeField / 8);
  for (int frame = 1; frame <= 3; ++frame) {
    stage["field"].setPosition(-1000 + 190.0 * frame, -1500 - 380.0 * frame);
    painter->paint(stage);
    ASSERT_LE(tests::differingPixels(painter->image(), plain.paint(stage)), kTolerance) << "frame " << frame;
  }
}

TEST_F(GpuPainting, SendsNoTextureWhileThingsOnlyMoveOrTurn) {
  open(kToys);
  painter->paint(stage);
  EXPECT_GT(painter->figures().uploadBytes, 0u);
  EXPECT_GT(painter->figures().looksPainted, 0);
  // The first frame of a move paints what stood still larger, once.
  for (int frame = 1; frame <= 5; ++frame) {
    stage["doll"].setPosition(90 + 5.5 * frame, 120);
    stage["doll"].setRotation(-8.0 * frame);
    stage["window"].setPosition(180, 300 - 3.25 * frame);
    stage["badge"].setAlpha(1 - 0.1 * frame);
    painter->paint(stage);
    if (frame == 1) continue;
    EXPECT_EQ(painter->figures().uploadBytes, 0u) << "frame " << frame;
    EXPECT_EQ(painter->figures().looksPainted, 0) << "frame " << frame;
  }
  // A frame in which nothing changed costs the graphics processor nothing.
  painter->paint(stage);
  EXPECT_EQ(painter->figures().draws, 0);
  EXPECT_LE(tests::differingPixels(painter->image(), plain.paint(stage)), kTolerance);
}

TEST_F(GpuPainting, KeepsItsTexturesWithinABudgetAndStillShowsEveryFrameRight) {
  // Sixty looks, shown eight or nine at a time: small ones that share pages, and every third one large enough for a
  // page of its own. One of them is in every frame, so that it is always among the most recently used.
  constexpr int kLooks = 60, kShown = 8;
  std::string art;
  for (int i = 0; i < kLooks; ++i) {
    char look[160];
    std::snprintf(look, sizeof look,
                  "<circle data-name='look%d' cx='%d' cy='%d' r='%d' fill='#%06x' stroke='#402' stroke-width='3'/>", i,
                  30 + i % 8 * 30, 40 + i / 8 * 55, i % 3 ? 12 + i % 5 : 60, 0x102030 * (i + 1) & 0xFFFFFF);
    art += look;
  }
  constexpr std::size_t kBudget = 256 << 10;
  painter.emplace(0, kBudget);
  Clip& root = open(art);
  int painted = 0;
  for (int frame = 0; frame < 2 * kLooks / kShown; ++frame) {
    for (int i = 0; i < kLooks; ++i) {
      const int shown = ((i - frame * kShown) % kLooks + kLooks) % kLooks;
      root["look" + std::to_string(i)].setVisible(i == 0 || shown < kShown);
    }
    ASSERT_LE(fromPlain(), kTolerance) << "frame " << frame;
    EXPECT_LE(painter->textureBytes(), kBudget) << "frame " << frame;
    painted += painter->figures().looksPainted;
  }
  // The second round shows each look again, which was let go and is painted anew.
  EXPECT_GT(painted, kLooks + kShown);
  // A frame that shows more than the budget keeps all that it shows, so that the next frame paints none of it again.
  for (int i = 0; i < kLooks; ++i) root["look" + std::to_string(i)].setVisible(true);
  ASSERT_LE(fromPlain(), kTolerance);
  EXPECT_GT(painter->textureBytes(), kBudget);
  root["look0"].setAlpha(0.5);
  ASSERT_LE(fromPlain(), kTolerance);
  EXPECT_EQ(painter->figures().looksPainted, 0);
}

TEST_F(GpuPainting, PaintsOnlyTheNewLooksBesideWhatItDrawsAgainWithinABudget) {
  // Eight large looks that take more than the budget, drawn again from what was kept of them, and one small new look a
  // frame: the room made for the new one must not take the pages of the eight, which the frame draws without asking for
  // them.
  std::string art;
  for (int i = 0; i < 8; ++i) {
    char look[160];
    std::snprintf(look, sizeof look, "<circle data-name='large%d' cx='%d' cy='%d' r='60' fill='#%06x'/>", i,
                  70 + i % 2 * 130, 60 + i / 2 * 120, 0x304050 * (i + 1) & 0xFFFFFF);
    art += look;
  }
  for (int i = 0; i < 6; ++i) {
    char look[160];
    std::snprintf(look, sizeof look, "<rect data-name='small%d' x='%d' y='476' width='20' height='20' fill='#%06x'/>",
                  i, 20 + i * 30, 0x801020 + i * 0x101010);
    art += look;
  }
  painter.emplace(0, std::size_t{512} << 10);
  Clip& root = open(art);
  for (int frame = 0; frame < 6; ++frame) {
    for (int i = 0; i < 6; ++i) root["small" + std::to_string(i)].setVisible(i == frame);
    ASSERT_LE(fromPlain(), kTolerance) << "frame " << frame;
    if (frame > 0) {
      EXPECT_EQ(painter->figures().looksPainted, 1) << "frame " << frame;
    }
  }
}

TEST_F(GpuPainting, PaintsAtANewQualityWhatItPaintedAtTheOldOne) {
  // Looks are named without the quality that painted them: those painted at Low must not come back at High.
  open(kToys);
  stage["window"].setVisible(false);
  for (int frame = 0; frame < 3; ++frame) {
    stage["doll.fringe"].setRotation(7.0 * frame);
    painter->paint(stage, platform::Quality::Low);
  }
  stage["doll.fringe"].setRotation(0);
  painter->paint(stage, platform::Quality::High);
  EXPECT_LE(largestGap(painter->image(), plain.paint(stage, platform::Quality::High)), 6);
}

class ComposingAhead : public GpuPainting {
 protected:
  /// A page of a few looks, the largest last, and a text, as the next page that a tap opens.
  void SetUp() override {
    GpuPainting::SetUp();
    if (IsSkipped()) return;
    write("page.svg", R"svg(<text data-name="title" font-size="30" x="135" y="90" text-anchor="middle">Soon</text>
      <circle data-name="sun" cx="135" cy="160" r="70" fill="#fc4"/>
      <path data-name="hill" d="M20,400Q135,250 250,400Z" fill="#4a6" stroke="#142" stroke-width="3"/>
      <rect data-name="frame" x="20" y="40" width="230" height="400" fill="none" stroke="#246" stroke-width="6"/>)svg");
    open(R"svg(<rect width="270" height="500" fill="#fd8"/>)svg");
    stage.ahead().add("page.svg", "page");
    painter->paint(stage);
  }

  /// The page, shown where it was laid out ahead.
  int showPage() {
    stage.ahead()["page"].remove();
    stage.root().add("page.svg", "page");
    return fromPlain();
  }

  static std::chrono::steady_clock::time_point inAMinute() {
    return std::chrono::steady_clock::now() + std::chrono::minutes(1);
  }
};

TEST_F(ComposingAhead, PaintsTheLooksSoThatTheFrameThatShowsThemPaintsNone) {
  EXPECT_GE(painter->paintAhead(stage, platform::Quality::Medium, inAMinute()), 4);
  EXPECT_EQ(painter->paintAhead(stage, platform::Quality::Medium, inAMinute()), 0) << "painted once";
  ASSERT_LE(showPage(), kTolerance);
  EXPECT_EQ(painter->figures().looksPainted, 0);
  EXPECT_EQ(painter->figures().uploadBytes, 0u);
}

TEST_F(ComposingAhead, BeginsNoLookAfterItsDeadline) {
  EXPECT_EQ(painter->paintAhead(stage, platform::Quality::Medium, std::chrono::steady_clock::now()), 0);
  ASSERT_LE(showPage(), kTolerance);
  EXPECT_GE(painter->figures().looksPainted, 4);
}

TEST_F(ComposingAhead, PaintsOnlyWhatFitsInTheBudgetLargestFirst) {
  // With room for three quarters of what the page takes, it paints the frame, the largest look, and leaves out what no
  // longer fits, which is painted when shown. (Both budgets give pages of one size.)
  const auto ahead = [&](std::size_t budget) {
    painter.emplace(0, budget);
    painter->paint(stage);
    const std::size_t before = painter->textureBytes();
    painter->paintAhead(stage, platform::Quality::Medium, inAMinute());
    return std::pair{before, painter->textureBytes()};
  };
  const auto [before, all] = ahead((768 << 10) - 1);
  const std::size_t budget = before + (all - before) * 3 / 4;
  ASSERT_GE(budget, std::size_t{192} << 10);
  const auto [alsoBefore, some] = ahead(budget);
  EXPECT_GT(some, alsoBefore);
  EXPECT_LE(some, budget);
  ASSERT_LE(showPage(), kTolerance);
  EXPECT_GE(painter->figures().looksPainted, 1);
  EXPECT_LT(painter->figures().uploadBytes, (all - before) / 2) << "the largest were painted ahead";
}

}  // namespace
}  // namespace dollvane::display
