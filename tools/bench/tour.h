#pragma once

#include <string>

namespace dollvane::bench {

/// `dollvane-bench --tour FILE` is the process that worst_tap_ms, peak_mb and growth_mb are measured in.
inline constexpr char kTourOption[] = "--tour";
/// And `dollvane-bench --gpu-tour FILE` that of the same on the GL path.
inline constexpr char kGpuTourOption[] = "--gpu-tour";

/// Opens every page, panel and scene and shows every background, twice over, and writes the figures to the file. With
/// `gpu`, the frames are composed on the GL path, and the slowest tap is the one that takes the most of the game's own
/// CPU time.
void measureTours(const std::string& file, bool gpu);

}  // namespace dollvane::bench
