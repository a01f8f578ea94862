#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dollvane::display {

/// The bytes of the well-formed UTF-8 character at the start of `text`: 1 to 4, or 0 when the text is empty or does
/// not start with one. Overlong forms, surrogates and numbers above U+10FFFF are not well-formed.
std::size_t utf8CharacterSize(std::string_view text);

bool isUtf8(std::string_view text);

/// `text` with each ill-formed byte replaced by U+FFFD. What is well-formed, every bar included, stays as it is.
std::string validUtf8(std::string_view text);

}  // namespace dollvane::display
