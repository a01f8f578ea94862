/*
 * Turns the platform's random fraction into whole numbers, and those into text.
 */
#include "state/random.h"

#include <string_view>

#include "platform/platform.h"

namespace dollvane {

// The cast drops the fraction: with a count of 36, a draw of 0.5 gives 18.
int randomBelow(platform::Platform& platform, int count) { return static_cast<int>(platform.random() * count); }

std::string generateRandomString(platform::Platform& platform, int length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
  std::string text;
  for (int i = 0; i < length; ++i) text += kAlphabet[randomBelow(platform, kAlphabet.size())];
  return text;
}

}  // namespace dollvane
