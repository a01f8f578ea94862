#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace dollvane {

/// Reads a text as every record reader does: a decimal number with optional sign, fraction and exponent, or "0x" and
/// hexadecimal digits, between optional blanks. It is cut toward zero and wrapped to 32 bits. Anything else is 0.
int toWhole(std::string_view text);

/// The nearest int. Work out sums and products of stored numbers in 64 bits, and bring the result back with this.
constexpr int saturated(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return value < Limits::min() ? Limits::min() : value > Limits::max() ? Limits::max() : static_cast<int>(value);
}

constexpr int saturatedSum(int a, int b) { return saturated(std::int64_t{a} + b); }

/// One step of a stepper: past `most` it starts again at `least`, and the other way round.
constexpr int stepped(int value, int step, int least, int most) {
  const int next = saturatedSum(value, step);
  if (step > 0 && next > most) return least;
  if (step < 0 && next < least) return most;
  return next;
}

/// How many pages `count` things fill, which is also the page that holds thing number `count`. At least 1.
constexpr int pagesFor(int count, int perPage) { return count < 1 ? 1 : (count - 1) / perPage + 1; }

/// "1,234,567"
std::string addComma(int value);
/// "9,999", then rounded: "10k" from ten thousand and "10m" from ten million.
std::string formatGems(int value);

/// The colour 0xRRGGBB of a text of hexadecimal digits. Any other text is black.
std::uint32_t colourFromHex(std::string_view text);
/// Capital digits without leading zeros: "B0C0F".
std::string colourToHex(std::uint32_t rgb);

}  // namespace dollvane
