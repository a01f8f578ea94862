/*
 * Measures, checks and repairs UTF-8. Both the check and the repair walk the text by the size of
 * its first character, where 0 means that no well-formed one starts there: the check then fails,
 * and the repair puts in a replacement and goes on.
 */
#include "display/utf8.h"

namespace dollvane::display {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool inRange(unsigned char byte, unsigned char least, unsigned char most) { return byte >= least && byte <= most; }

}  // namespace

std::size_t utf8CharacterSize(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;

  std::size_t size = 0;
  // The second byte has a narrower range after the leads that could start an overlong form, a surrogate or a number
  // beyond U+10FFFF.
  unsigned char least = 0x80;
  unsigned char most = 0xBF;
  if (inRange(lead, 0xC2, 0xDF)) {
    size = 2;
  } else if (inRange(lead, 0xE0, 0xEF)) {
    size = 3;
    // E0 9F BF would be U+07FF, which fits in two bytes, so the second byte starts at A0.
    if (lead == 0xE0) least = 0xA0;
    if (lead == 0xED) most = 0x9F;
  } else if (inRange(lead, 0xF0, 0xF4)) {
    size = 4;
    if (lead == 0xF0) least = 0x90;
    if (lead == 0xF4) most = 0x8F;
  } else {
    return 0;
  }
  // The size is compared first, so that a character cut off at the end is turned down before its
  // missing bytes are read.
  if (text.size() < size || !inRange(byte(1), least, most)) return 0;
  for (std::size_t at = 2; at < size; ++at) {
    if (!inRange(byte(at), 0x80, 0xBF)) return 0;
  }
  return size;
}

bool isUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t size = utf8CharacterSize(text);
    if (size == 0) return false;
    text.remove_prefix(size);
  }
  return true;
}

std::string validUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const std::size_t size = utf8CharacterSize(text);
    result.append(size == 0 ? kReplacement : text.substr(0, size));
    // Skips a single byte after a failure, so a cut-off E2 82 gives two replacements.
    text.remove_prefix(size == 0 ? 1 : size);
  }
  return result;
}

}  // namespace dollvane::display
