#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dollvane::shell {

/// The text with an asterisk for each character of each offensive word, in whatever case and also inside other words.
std::string masked(std::string_view text);

/// Whether the text, once masked, has three asterisks in a row. The entry dialog does not take such a text.
bool isRefused(std::string_view text);

/// The offensive words, in lower case. Where several match at one place, the first counts.
std::span<const std::string_view> wordList();

}  // namespace dollvane::shell
