#include <gtest/gtest.h>

#include "display/gpu/gpu_painter.h"
#include "platform/headless/surfaceless_gl.h"
#include "play/monkey.h"
#include "support/game_test.h"
#include "support/layouts.h"
#include "support/pictures.h"

namespace dollvane::play {
namespace {

// Where the edge of a stencil lies on an edge of what it clips, as a dialog's frame does on its card, Cairo intersects
// the two outlines and the compositor multiplies their coverages, so that one row of pixels along it comes out a
// little darker or lighter. Over these runs that was at most 173 pixels, one row across a dialog; a part that is
// missing or misplaced differs by far more.
constexpr int kTolerance = 400;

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
      EXPECT_LE(tests::differingPixels(gpu.image(), truth), kTolerance) << "after " << events << " events";
    }
    if (events % 100 == 0) goHome(player);
    return HasFailure();
  });
}

}  // namespace
}  // namespace dollvane::play
