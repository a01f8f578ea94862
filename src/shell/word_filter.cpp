/*
 * Masks listed words by walking the text once, matching against a lowered copy while copying from
 * the original, so unmasked letters keep their case. Refusal is then judged on the masked result.
 */
#include "shell/word_filter.h"

#include <algorithm>

#include "state/text.h"

namespace dollvane::shell {
namespace {

/// Lowers the letters that the word list uses. Each keeps its length in bytes, so positions stay the same.
std::string lowered(std::string_view text) {
  constexpr std::string_view kAccented[][2] = {{"Ŭ", "ŭ"}, {"Ů", "ů"}, {"Ų", "ų"}, {"Ȕ", "ȕ"}, {"Ȗ", "ȗ"}};
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  for (const auto& [capital, small] : kAccented) lower = replaceAll(lower, capital, small);
  return lower;
}

}  // namespace

std::string masked(std::string_view text) {
  const std::string lower = lowered(text);
  const auto list = wordList();
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = std::string_view(lower).substr(at);
    // Both strings share byte positions, so `at` serves for either.
    const auto match = std::ranges::find_if(list, [&](std::string_view word) { return rest.starts_with(word); });
    if (match == list.end()) {
      result += text[at++];
    } else {
      // Asterisks count UTF-16 units, while the step counts bytes: "fŭ" gives two asterisks but
      // moves on by three bytes.
      result.append(static_cast<std::size_t>(utf16Length(*match)), '*');
      at += match->size();
    }
  }
  return result;
}

// A match of three or more characters is thus refused; a lone "fŭ" leaves only two asterisks and
// passes, masked.
bool isRefused(std::string_view text) { return masked(text).find("***") != std::string::npos; }

}  // namespace dollvane::shell
