/*
 * Converts between RGB and hue, saturation and lightness for the picker's sliders, and gives the
 * pure colours of the hue circle.
 */
#include "colour/hsl.h"

#include <algorithm>
#include <cmath>

namespace dollvane::colour {
namespace {

/// Far more than the arithmetic's rounding errors, and far less than a slider's finest step.
constexpr double kRoundingAllowance = 1e-6;

// Expects an angle at most one turn outside the circle. The channel rises over 0 to 60, stays high
// to 180, falls until 240 and is low for the rest.
double hueToRGB(double low, double high, double angle) {
  if (angle < 0) angle += 360;
  if (angle > 360) angle -= 360;
  if (angle < 60) return low + (high - low) * angle / 60;
  if (angle < 180) return high;
  if (angle < 240) return low + (high - low) * (240 - angle) / 60;
  return low;
}

/// The red channel of a hue in degrees; green and blue are the same a third and two thirds of a turn later.
display::Rgb rainbowChannel(double degrees) {
  constexpr double kFull = 255;
  // The second `fmod` brings negative angles into range: -120 becomes 240.
  const double turned = std::fmod(std::fmod(degrees, 360) + 360, 360);
  const int sector = static_cast<int>(turned / 60);
  const double across = turned / 60 - sector;
  switch (sector) {
    case 0:
    case 5: return kFull;
    // At 90 degrees `across` is 0.5, and 127.5 is cut to 127.
    case 1: return static_cast<display::Rgb>(kFull * (1 - across));
    case 4: return static_cast<display::Rgb>(kFull * across);
    default: return 0;
  }
}

}  // namespace

display::Rgb rainbowColour(double hue) {
  return rainbowChannel(hue) << 16 | rainbowChannel(hue - 120) << 8 | rainbowChannel(hue - 240);
}

Hsl hexToHSL(display::Rgb colour) {
  const auto [red, green, blue] = display::Channels::of(colour);
  const auto [low, high] = std::minmax({red, green, blue});
  const double lightness = (high + low) / 2;
  // Greys have no hue, and would divide by a spread of zero below.
  if (high == low) return {0, 0, lightness};

  const double spread = high - low;
  // Reds that lean to blue would come out negative, so they get a whole turn: FF0080 gives about
  // -0.5 + 6, or 330 degrees.
  const double sixths = high == red     ? (green - blue) / spread + (green < blue ? 6 : 0)
                        : high == green ? (blue - red) / spread + 2
                                        : (red - green) / spread + 4;
  return {sixths * 60, spread / (lightness > 0.5 ? 2 - high - low : high + low), lightness};
}

display::Rgb hslToHex(const Hsl& colour) {
  const auto [hue, saturation, lightness] = colour;
  // Full saturation at lightness 0.5 gives a high of 1 and a low of 0; zero saturation makes both
  // equal the lightness.
  const double high = lightness + saturation * std::min(lightness, 1 - lightness);
  const double low = 2 * lightness - high;
  const auto channel = [&](double angle) {
    // Without the allowance, a channel that comes out a hair under a whole number would be cut to
    // the one below.
    return static_cast<display::Rgb>(hueToRGB(low, high, angle) * 255 + kRoundingAllowance);
  };
  return channel(hue + 120) << 16 | channel(hue) << 8 | channel(hue - 120);
}

}  // namespace dollvane::colour
