#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gl_context.h"
#include "play/player.h"

namespace dollvane::bench {

/// A context for the figures of the GL path; throws if there is none here.
std::unique_ptr<platform::GlContext> glContext();

/// The figures of the GL path over the same frames as FrameFigures: `gpu_NAME_cpu_ms`, the median of the game's own CPU
/// time (the rules and the painter on their threads, without the time spent inside GL calls), with the counters
/// `gpu_NAME_rules_ms` (the median of the rules' part alone), `gpu_NAME_wall_ms` (the median until the renderer has
/// finished the frame), `gpu_NAME_upload_kb` (the mean of the texture bytes sent per frame) and `gpu_NAME_draws` (the
/// median of draw calls).
struct GpuFrameFigures {
  GpuFrameFigures(
      const std::string& name, const std::string& script,
      const std::function<void(play::Player&, int frame)>& beforeFrame = [](play::Player&, int) {});
};

}  // namespace dollvane::bench
