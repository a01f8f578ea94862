#pragma once

#include <cstdint>

namespace dollvane::platform {

/// Uniform numbers in [0, 1), by SplitMix64: a seed gives the same run with every compiler and standard library.
class UniformRandom {
 public:
  explicit UniformRandom(std::uint64_t seed) : state_(seed) {}

  double next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
  }

 private:
  std::uint64_t state_;
};

}  // namespace dollvane::platform
