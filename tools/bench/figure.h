#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "play/player.h"

namespace dollvane::bench {

/// The screen on which every figure is measured.
inline constexpr platform::PixelSize kScreen{1080, 1920};

/// A figure of the benchmark. Define one as a constant in any file of this folder, and it is printed as `name value`.
struct Figure {
  /// `measure` runs the state's loop once, which makes `samples` rounds, and returns the figure.
  Figure(const std::string& name, int samples, std::function<double(benchmark::State&)> measure);
};

/// The figures NAME_ms and NAME_plain_ms: the median of rules plus painting over the same frames, by Painter and by
/// PlainPainter; NAME_snapshot_ms, the median CPU time of the snapshot of such a frame alone; and those of the GL path,
/// as GpuFrameFigures.
///
///     const FrameFigures drag("drag", "newgame\npress char", [](play::Player& player, int frame) {
///       player.move({250.0 + frame, 400});
///     });
struct FrameFigures {
  /// `script` leads from a first start to the scene, and `beforeFrame` is what the player does in each frame.
  FrameFigures(
      const std::string& name, const std::string& script,
      const std::function<void(play::Player&, int frame)>& beforeFrame = [](play::Player&, int) {});
};

/// Runs the state's loop over `work`, and returns the median time of one round in milliseconds.
double medianMs(benchmark::State& state, const std::function<void()>& work);

}  // namespace dollvane::bench
