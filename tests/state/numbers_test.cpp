/*
 * Fixes how numbers and colours are read from text and shown, how steppers wrap at their ends and
 * how text length is counted.
 */
#include "state/numbers.h"

#include <gtest/gtest.h>

#include "state/text.h"

namespace dollvane {
namespace {

// Text that is not wholly a number gives 0. Fractions are cut towards zero, and large values keep
// their low 32 bits: 4294967297 is 2^32 + 1 and gives 1, while 1e300 is a multiple of 2^32 and
// gives 0.
TEST(Numbers, AnyTextReadsAsAWholeNumber) {
  // clang-format off
  const std::pair<const char*, int> cases[] = {
    {"12", 12}, {"12.7", 12}, {"-3.9", -3}, {" 7\n", 7}, {"+5", 5}, {".5e1", 5}, {"1e2", 100}, {"010", 10}, {"0x1A", 26},
    {"", 0}, {"abc", 0}, {"12px", 0}, {"1 2", 0}, {"+-1", 0}, {"0x", 0}, {"0xG", 0}, {"inf", 0}, {"nan", 0}, {"1e999", 0},
    {"2147483648", INT_MIN}, {"4294967297", 1}, {"-4294967297", -1}, {"0x1FFFFFFFF", -1}, {"1e300", 0},
  };
  // clang-format on
  for (const auto& [text, number] : cases) EXPECT_EQ(toWhole(text), number) << text;
}

// The unit is chosen before rounding, so 9,999,999 shows as 10000k and not 10m. Halves round up,
// and negative numbers are never shortened.
TEST(Numbers, CountersStayShort) {
  const std::pair<int, const char*> cases[] = {
      {999, "999"},        {9'999, "9,999"},    {10'499, "10k"},    {10'500, "11k"}, {9'999'999, "10000k"},
      {10'000'000, "10m"}, {12'500'000, "13m"}, {INT_MAX, "2147m"}, {-100, "-100"},  {INT_MIN, "-2,147,483,648"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(formatGems(number), text);
}

// The extreme values matter because adding the step to INT_MAX first would overflow.
TEST(Numbers, SteppersWrapFromAnyValue) {
  EXPECT_EQ(stepped(20, 1, 0, 20), 0);
  EXPECT_EQ(stepped(0, -1, 0, 20), 20);
  EXPECT_EQ(stepped(INT_MAX, 1, 0, 20), 0);
  EXPECT_EQ(stepped(INT_MIN, -1, 0, 20), 20);
}

// Longer texts keep their last six digits, and writing a colour drops its leading zero.
TEST(Numbers, ColourTexts) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"F7FFE2", 0xF7FFE2}, {"b0c0f", 0x0B0C0F}, {"", 0}, {"red", 0}, {"-1", 0}, {"123456789ABCDEF", 0xABCDEF}};
  for (const auto& [text, rgb] : cases) EXPECT_EQ(colourFromHex(text), rgb) << text;
  EXPECT_EQ(colourToHex(0x0B0C0F), "B0C0F");
}

// The blossom lies beyond the 16-bit range and takes two units, the other three characters one
// each.
TEST(Text, LengthsCountSixteenBitUnits) { EXPECT_EQ(utf16Length("aé花🌸"), 5); }

}  // namespace
}  // namespace dollvane
