#pragma once

#include <cstdint>

namespace dollvane::display {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// Channels from 0 to 1.
struct Channels {
  double red = 0, green = 0, blue = 0;

  static Channels of(Rgb rgb) { return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0}; }
  bool operator==(const Channels&) const = default;
};

/// Moves every colour some way towards one colour. The default changes nothing.
struct Tint {
  double kept = 1;
  Channels added;

  static Tint towards(Rgb rgb, double strength) {
    const Channels to = Channels::of(rgb);
    return {1 - strength, {to.red * strength, to.green * strength, to.blue * strength}};
  }

  Channels operator*(const Channels& colour) const {
    return {colour.red * kept + added.red, colour.green * kept + added.green, colour.blue * kept + added.blue};
  }
  /// First `inner`, then this.
  Tint operator*(const Tint& inner) const { return {kept * inner.kept, *this * inner.added}; }
  bool operator==(const Tint&) const = default;
};

}  // namespace dollvane::display
