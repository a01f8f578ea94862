/*
 * Turns a script and a per-frame action into registered benchmarks. Figure's constructor does the
 * registering, so constants at namespace scope are on the library's list before main() runs it.
 * FrameFigures registers three runs over the same script and passes it on to GpuFrameFigures. Each
 * run plays the script on a Player of its own, so none starts from the state another left.
 */
#include "bench/figure.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <type_traits>

#include "bench/gpu_frames.h"
#include "display/gpu/gl_clock.h"
#include "display/painter/snapshot.h"
#include "play/script.h"

namespace dollvane::bench {
namespace {

constexpr int kFrames = 61;

/// Each painter as the game has it.
template <class Painter>
std::unique_ptr<Painter> makePainter() {
  if constexpr (std::is_same_v<Painter, display::Painter>) {
    return std::make_unique<Painter>(display::Painter::Moves::snapWhileTouched);
  } else {
    return std::make_unique<Painter>();
  }
}

template <class Painter>
auto measureFrames(const std::string& script, const std::function<void(play::Player&, int)>& beforeFrame) {
  // Captures copies: the closure runs long after the references passed to this function are gone.
  return [=](benchmark::State& state) {
    play::Player player({.device = {.screen = kScreen}});
    play::runScript(player, script);
    const std::unique_ptr<Painter> painter = makePainter<Painter>();
    const auto paint = [&] { painter->paint(player.stage(), player.platform().screen().quality()); };
    // One paint before the clock starts keeps the cost of the scene's first frame out of the
    // samples.
    paint();

    int frame = 0;
    return medianMs(state, [&] {
      beforeFrame(player, frame++);
      player.tick();
      paint();
    });
  };
}

/// The snapshots alone that both painters take of the same frames: the median of the CPU time of one, with the nodes
/// that it made as the counter NAME_snapshot_made.
auto measureSnapshots(const std::string& name, const std::string& script,
                      const std::function<void(play::Player&, int)>& beforeFrame) {
  return [=](benchmark::State& state) {
    play::Player player({.device = {.screen = kScreen}});
    play::runScript(player, script);
    display::Camera camera;
    display::NodePtr shown = camera.take(player.stage(), nullptr);
    std::vector<double> times, made;
    int frame = 0;
    while (state.KeepRunning()) {
      beforeFrame(player, frame++);
      player.tick();
      const double start = display::threadCpuMs();
      // Handing over the previous snapshot times the step from one frame to the next; only the
      // untimed first take starts from nullptr.
      shown = camera.take(player.stage(), shown);
      times.push_back(display::threadCpuMs() - start);
      made.push_back(static_cast<double>(camera.counts().made));
    }
    std::ranges::sort(times);
    std::ranges::sort(made);
    state.counters[name + "_snapshot_made"] = made.at(made.size() / 2);
    return times.at(times.size() / 2);
  };
}

}  // namespace

Figure::Figure(const std::string& name, int samples, std::function<double(benchmark::State&)> measure) {
  const auto run = [=](benchmark::State& state) {
    // An exception, also one from the set-up before the loop, becomes an error of this run alone:
    // its figure is not set, and the runs after it still take place.
    try {
      const double figure = measure(state);
      state.counters[name] = figure;
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(samples);
}

FrameFigures::FrameFigures(const std::string& name, const std::string& script,
                           const std::function<void(play::Player&, int)>& beforeFrame) {
  // These objects hold no data and may go at the end of the constructor, since the registered
  // closures own copies of all they need.
  const Figure painted(name + "_ms", kFrames, measureFrames<display::Painter>(script, beforeFrame));
  const Figure plain(name + "_plain_ms", kFrames, measureFrames<display::PlainPainter>(script, beforeFrame));
  const Figure snapshot(name + "_snapshot_ms", kFrames, measureSnapshots(name, script, beforeFrame));
  const GpuFrameFigures gpu(name, script, beforeFrame);
}

double medianMs(benchmark::State& state, const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  while (state.KeepRunning()) {
    const Clock::time_point start = Clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(times);
  // With 61 rounds this is index 30, the middle one; an even count gives the upper of the two
  // middle values, and no rounds at all make at() throw.
  return times.at(times.size() / 2);
}

}  // namespace dollvane::bench
