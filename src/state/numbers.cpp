/*
 * Turns stored text into numbers and colours, and numbers into text for display. toWhole and
 * colourFromHex share fromHex, so both read a bad hexadecimal digit as 0; the decimal path goes
 * through readAll, which accepts a text only if the number uses up all of it.
 */
#include "state/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "state/text.h"

namespace dollvane {
namespace {

/// The low 32 bits of a text of hexadecimal digits, or 0.
std::uint32_t fromHex(std::string_view digits) {
  // Each colour of a character is read so on every drawing.
  std::uint32_t value = 0;
  for (const char digit : digits) {
    std::uint32_t number;
    if (digit >= '0' && digit <= '9') {
      number = digit - '0';
    } else if (digit >= 'a' && digit <= 'f') {
      number = digit - 'a' + 10;
    } else if (digit >= 'A' && digit <= 'F') {
      number = digit - 'A' + 10;
    } else {
      return 0;
    }
    // Older digits are pushed out at the top: "123456789" gives 0x23456789.
    value = value << 4 | number;
  }
  return value;
}

template <class Number>
bool readAll(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Halves round up for the positive values passed here: 12,500 by 1,000 gives 13. The 64-bit sum
// keeps the added half from overflowing.
int roundedQuotient(int value, int unit) { return static_cast<int>((std::int64_t{value} + unit / 2) / unit); }

}  // namespace

int toWhole(std::string_view text) {
  if (int plain = 0; readAll(text, plain)) return plain;

  text = trimmed(text);
  if (text.starts_with("0x") || text.starts_with("0X")) return static_cast<int>(fromHex(text.substr(2)));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double real = 0;
  if (!readAll(text, real) || !std::isfinite(real)) return 0;
  // The remainder always fits in 64 bits, so the first cast is defined however large the number;
  // the second wraps it: 4294967297 becomes 1, and 2147483648 becomes -2147483648.
  return static_cast<int>(static_cast<std::int64_t>(std::fmod(real, 0x1p32)));
}

std::string addComma(int value) {
  std::string text = std::to_string(value);
  const std::size_t sign = value < 0 ? 1 : 0;
  for (std::size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, ",");
  return text;
}

std::string formatGems(int value) {
  if (value >= 10'000'000) return std::to_string(roundedQuotient(value, 1'000'000)) + "m";
  if (value >= 10'000) return std::to_string(roundedQuotient(value, 1'000)) + "k";
  return addComma(value);
}

std::uint32_t colourFromHex(std::string_view text) { return fromHex(text) & 0xFFFFFF; }

std::string colourToHex(std::uint32_t rgb) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%X", rgb & 0xFFFFFF);
  return digits;
}

}  // namespace dollvane
