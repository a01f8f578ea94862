#pragma once

#include <string>

namespace dollvane::bench {

/// `dollvane-bench --first-frame STORE` is the process that start_ms times.
inline constexpr char kFirstFrameOption[] = "--first-frame";

/// Starts the game on that store, paints its first frame and ends the process on the spot.
[[noreturn]] void showFirstFrame(const std::string& store);

}  // namespace dollvane::bench
