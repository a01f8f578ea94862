#pragma once

#include <algorithm>
#include <cstdlib>

#include "display/painter.h"

namespace dollvane::tests {

/// How many pixels of two pictures of one size differ by more than anti-aliasing can explain.
inline int differingPixels(const display::Image& a, const display::Image& b) {
  constexpr int kTolerance = 48;
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const auto gap = [&](int shift) {
      return std::abs(static_cast<int>(a.pixels[i] >> shift & 255) - static_cast<int>(b.pixels[i] >> shift & 255));
    };
    count += std::max({gap(0), gap(8), gap(16)}) > kTolerance;
  }
  return count;
}

}  // namespace dollvane::tests
