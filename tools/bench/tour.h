#pragma once

#include <string>

namespace dollvane::bench {

/// `dollvane-bench --tour FILE` is the process that worst_tap_ms, peak_mb and growth_mb are measured in.
inline constexpr char kTourOption[] = "--tour";

/// Opens every page, panel and scene and shows every background, twice over, and writes the three figures to the file.
void measureTours(const std::string& file);

}  // namespace dollvane::bench
