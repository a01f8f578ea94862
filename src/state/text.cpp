/*
 * Splits, trims, replaces and measures text without changing its input. Replacing and counting
 * both rest on split(), and words() on trimmed(), so a change to either helper's edge cases
 * reaches those callers too.
 */
#include "state/text.h"

namespace dollvane {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr auto kNowhere = std::string_view::npos;

/// The 16-bit units of the character that starts with this byte; 0 for a byte that continues one.
int unitsOf(unsigned char byte) { return (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1; }

}  // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // An empty separator skips the loop, which would otherwise find it at 0 forever; the text then
  // comes back as one piece. "a||b" cut at "|" gives "a", "" and "b".
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != kNowhere;) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  while (!(text = trimmed(text)).empty()) {
    // The text starts with a non-blank here, so each piece has at least one character and the loop
    // moves on.
    found.push_back(text.substr(0, text.find_first_of(kBlanks)));
    text.remove_prefix(found.back().size());
  }
  return found;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  const auto pieces = split(text, from);
  std::string result(pieces.front());
  for (std::size_t i = 1; i < pieces.size(); ++i) result.append(to).append(pieces[i]);
  return result;
}

int getMatchCount(std::string_view text, std::string_view part) {
  return static_cast<int>(split(text, part).size()) - 1;
}

int utf16Length(std::string_view text) {
  int length = 0;
  for (const char byte : text) length += unitsOf(byte);
  return length;
}

}  // namespace dollvane
