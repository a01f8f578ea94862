#include <gtest/gtest.h>

#include "display/gpu/gpu_painter.h"
#include "platform/headless/surfaceless_gl.h"
#include "play/monkey.h"
#include "support/game_test.h"
#include "support/layouts.h"
#include "support/pictures.h"

namespace dollvane::play {
namespace {

// The compositor smooths edges with a slightly wider filter than Cairo's, and multiplies the coverages of a stencil
// and of what it clips where Cairo intersects their outlines; so a long edge can differ all along one row or column of
// pixels (up to 551 pixels over these runs, counted one by one). Beyond what an edge that lies a fraction of a pixel
// apart explains, at most 4 differed; a part that is missing or misplaced differs by far more.
constexpr int kTolerance = 16;

class GpuMonkeyOn : public testing::TestWithParam<tests::Device> {};

INSTANTIATE_TEST_SUITE_P(EachLayout, GpuMonkeyOn, tests::eachLayout());

TEST_P(GpuMonkeyOn, ComposesWhatThePlainPainterPaints) {
  std::string whyNot;
  const auto context = platform::surfacelessGl(whyNot);
  if (!context) GTEST_SKIP() << "no OpenGL ES here: " << whyNot;
  Player player({.device = {.seed = static_cast<std::uint64_t>(GetParam().layout), .screen = GetParam().screen}});
  ASSERT_NO_FATAL_FAILURE(tests::startIn(player, GetParam()));

  display::GpuPainter gpu;
  display::PlainPainter plain;
  int events = 0;
  monkey(player, 400, [&] {
    gpu.paint(player.stage(), player.platform().screen().quality());
    if (++events % 20 == 0) {
      const display::Image& truth = plain.paint(player.stage(), player.platform().screen().quality());
      EXPECT_LE(tests::differingBeyondEdges(gpu.image(), truth), kTolerance) << "after " << events << " events";
    }
    if (events % 100 == 0) goHome(player);
    return HasFailure();
  });
}

}  // namespace
}  // namespace dollvane::play
