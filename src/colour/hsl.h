#pragma once

#include "display/tint.h"

namespace dollvane::colour {

struct Hsl {
  double hue = 0;         ///< Degrees, 0 to 360.
  double saturation = 0;  ///< 0 to 1.
  double lightness = 0;   ///< 0 to 1.
};

Hsl hexToHSL(display::Rgb colour);
/// Channels are cut toward zero, so the middle grey is 7F7F7F; yet whatever hexToHSL gave comes back exactly.
display::Rgb hslToHex(const Hsl& colour);
/// The fully saturated colour of a hue in degrees, of any size; channels are cut toward zero.
display::Rgb rainbowColour(double hue);

}  // namespace dollvane::colour
