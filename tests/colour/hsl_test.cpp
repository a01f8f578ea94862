/*
 * Checks the conversions between RGB and HSL over the whole colour range, and the cutting of
 * channels and the wrapping of hues on chosen values.
 */
#include "colour/hsl.h"

#include <gtest/gtest.h>

namespace dollvane::colour {
namespace {

TEST(Hsl, EveryColourComesBackExactlyFromTheSliders) {
  // Scaling by 360 and back can round a double, and as channels are cut, a tiny loss could lower
  // one by a whole step.
  const auto throughSlider = [](double value) { return value * 360 / 360; };
  for (display::Rgb colour = 0; colour <= 0xFFFFFF; ++colour) {
    const auto [hue, saturation, lightness] = hexToHSL(colour);
    const display::Rgb back = hslToHex({hue, throughSlider(saturation), throughSlider(lightness)});
    if (back != colour) FAIL() << std::hex << colour << " came back as " << back;
  }
}

TEST(Hsl, CutsChannelsTowardZero) {
  // Half of 255 is 127.5, which gives 7F and not 80.
  const std::pair<Hsl, display::Rgb> cases[] = {
      {{0, 1, 0.5}, 0xFF0000},   {{360, 1, 0.5}, 0xFF0000}, {{120, 1, 0.5}, 0x00FF00}, {{270, 1, 0.5}, 0x7F00FF},
      {{200, 0, 0.5}, 0x7F7F7F}, {{200, 1, 0}, 0x000000},   {{200, 1, 1}, 0xFFFFFF},
  };
  for (const auto& [sliders, colour] : cases) EXPECT_EQ(hslToHex(sliders), colour) << std::hex << colour;
}

TEST(Hsl, TheRainbowGoesRoundAndCutsTowardZero) {
  // Hue -5 wraps to 355, where blue is 5 / 60 * 255 = 21.25, cut to 15 in hex; -2.5 gives 10.625,
  // cut to 0A.
  const std::pair<double, display::Rgb> cases[] = {
      {0, 0xFF0000},   {360, 0xFF0000}, {-5, 0xFF0015},  {355, 0xFF0015}, {60, 0xFFFF00},   {115, 0x15FF00},
      {120, 0x00FF00}, {180, 0x00FFFF}, {235, 0x0015FF}, {300, 0xFF00FF}, {-2.5, 0xFF000A}, {725, 0xFF1500},
  };
  for (const auto& [hue, colour] : cases) EXPECT_EQ(rainbowColour(hue), colour) << hue;
}

}  // namespace
}  // namespace dollvane::colour
