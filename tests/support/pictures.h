#pragma once

#include <algorithm>
#include <cstdlib>

#include "display/painter.h"

namespace dollvane::tests {

/// By how much a channel may differ where edges are smoothed otherwise.
inline constexpr int kAntiAliasing = 48;

/// How many pixels of two pictures of one size differ by more than anti-aliasing can explain.
inline int differingPixels(const display::Image& a, const display::Image& b) {
  constexpr int kTolerance = kAntiAliasing;
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const auto gap = [&](int shift) {
      return std::abs(static_cast<int>(a.pixels[i] >> shift & 255) - static_cast<int>(b.pixels[i] >> shift & 255));
    };
    count += std::max({gap(0), gap(8), gap(16)}) > kTolerance;
  }
  return count;
}

/// How many pixels of one of two pictures of one size lie, in some channel, outside the colours of the other's pixels
/// around the same place by more than anti-aliasing can explain: what differs beyond edges that lie a fraction of a
/// pixel apart or are smoothed by a wider filter. What one of them lacks or misplaces still counts whole.
inline int differingBeyondEdges(const display::Image& a, const display::Image& b) {
  const auto outside = [](const display::Image& one, const display::Image& other, int x, int y) {
    for (const int shift : {0, 8, 16}) {
      const int value = static_cast<int>(one.pixels[static_cast<std::size_t>(y) * one.width + x] >> shift & 255);
      int least = 255, most = 0;
      for (int v = std::max(0, y - 1); v <= std::min(other.height - 1, y + 1); ++v) {
        for (int u = std::max(0, x - 1); u <= std::min(other.width - 1, x + 1); ++u) {
          const int around =
              static_cast<int>(other.pixels[static_cast<std::size_t>(v) * other.width + u] >> shift & 255);
          least = std::min(least, around);
          most = std::max(most, around);
        }
      }
      if (value < least - kAntiAliasing || value > most + kAntiAliasing) return true;
    }
    return false;
  };
  int count = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) count += outside(a, b, x, y) || outside(b, a, x, y);
  }
  return count;
}

}  // namespace dollvane::tests
