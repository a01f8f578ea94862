/*
 * Runs the UTF-8 repair and the validity check over one table of raw texts and their repaired
 * forms.
 */
#include "display/utf8.h"

#include <gtest/gtest.h>

namespace dollvane::display {
namespace {

TEST(Utf8, ReplacesEachByteOfWhatIsNoCharacterAndKeepsTheRest) {
  // Two bytes of a cut three-byte character give two marks, not one. The NUL row states its
  // length, since a plain literal would end before it.
  const std::pair<std::string, std::string> cases[] = {
      {"a|é|日|🌸|\U0010FFFF", "a|é|日|🌸|\U0010FFFF"},
      {"", ""},
      {"\xC3|", "\uFFFD|"},                                        // cut short before a bar
      {"\xE6\x97", "\uFFFD\uFFFD"},                                // cut short at the end
      {"\x80x\xBF", "\uFFFDx\uFFFD"},                              // continuations alone
      {"\xC0\xAF\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},                      // a surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},            // beyond U+10FFFF
      {"\xF5\xFE\xFF", "\uFFFD\uFFFD\uFFFD"},
      {std::string("\0", 1), std::string("\0", 1)},
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(validUtf8(text), valid) << text;
    // A text counts as valid exactly when the repair leaves it unchanged.
    EXPECT_EQ(isUtf8(text), text == valid) << text;
    EXPECT_TRUE(isUtf8(validUtf8(text))) << text;
  }
}

}  // namespace
}  // namespace dollvane::display
