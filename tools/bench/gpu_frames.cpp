/*
 * Measures the GL path frame by frame and registers the result as one figure with four counters.
 * Each round applies the caller's action, ticks the rules, paints and calls finish(), while thread
 * CPU time is taken around the rules and wall time around the whole round. If no context can be
 * made, glContext() throws, which Figure turns into a failed run.
 */
#include "bench/gpu_frames.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "bench/figure.h"
#include "display/gpu/gl_clock.h"
#include "display/gpu/gpu_painter.h"
#include "platform/headless/surfaceless_gl.h"
#include "play/script.h"

namespace dollvane::bench {
namespace {

constexpr int kFrames = 61;

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// Whether the game would compose its frames on this renderer; the renderer's name is printed beside it.
const Figure hardware("gpu_hardware", 1, [](benchmark::State& state) {
  const auto context = glContext();
  while (state.KeepRunning()) continue;
  std::printf("gpu_renderer %s\n", context->renderer().c_str());
  return context->hardware() ? 1.0 : 0.0;
});

}  // namespace

std::unique_ptr<platform::GlContext> glContext() {
  std::string whyNot;
  auto context = platform::surfacelessGl(whyNot);
  if (!context) throw std::runtime_error("no OpenGL ES here: " + whyNot);
  return context;
}

GpuFrameFigures::GpuFrameFigures(const std::string& name, const std::string& script,
                                 const std::function<void(play::Player&, int)>& beforeFrame) {
  const std::string prefix = "gpu_" + name;
  const Figure figure(prefix + "_cpu_ms", kFrames, [=](benchmark::State& state) {
    // Declared before the painter and so destroyed after it, which keeps the context alive for as
    // long as the painter exists.
    const auto context = glContext();
    play::Player player({.device = {.screen = kScreen}});
    play::runScript(player, script);
    display::GpuPainter painter;
    const auto quality = player.platform().screen().quality();
    painter.paint(player.stage(), quality);
    painter.finish();

    using Clock = std::chrono::steady_clock;
    std::vector<double> cpu, rules, wall, uploads, draws;
    int frame = 0;
    while (state.KeepRunning()) {
      const Clock::time_point start = Clock::now();
      const double rulesStart = display::threadCpuMs();
      beforeFrame(player, frame++);
      player.tick();
      // Read before paint(), since the painter reports its own time as ownCpuMs; the sum below
      // would otherwise count part of it twice.
      const double rulesMs = display::threadCpuMs() - rulesStart;
      painter.paint(player.stage(), quality);
      painter.finish();
      wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      const display::GpuPainter::Figures& figures = painter.figures();
      rules.push_back(rulesMs);
      cpu.push_back(rulesMs + figures.ownCpuMs);
      uploads.push_back(figures.uploadBytes / 1024.0);
      draws.push_back(figures.draws);
    }
    state.counters[prefix + "_rules_ms"] = median(rules);
    state.counters[prefix + "_wall_ms"] = median(wall);
    // A mean still shows uploads that fall in few frames: 610 KB in one of 61 frames gives 10,
    // where the median would give 0.
    state.counters[prefix + "_upload_kb"] = std::accumulate(uploads.begin(), uploads.end(), 0.0) / uploads.size();
    state.counters[prefix + "_draws"] = median(draws);
    return median(cpu);
  });
}

}  // namespace dollvane::bench
