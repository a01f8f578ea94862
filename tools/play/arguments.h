#pragma once

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dollvane::play {

/// The whole of `text` as a number; anything else throws.
template <class Number>
Number parseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error('"' + std::string(text) + "\" is not a number that fits here");
  }
  return number;
}

/// What is left of one line of a script.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : left_(line) {}

  bool empty() const { return left_.find_first_not_of(kBlanks) == left_.npos; }

  std::string_view word() {
    if (empty()) throw std::runtime_error("an argument is missing");
    left_.remove_prefix(left_.find_first_not_of(kBlanks));
    const std::string_view word = left_.substr(0, left_.find_first_of(kBlanks));
    left_.remove_prefix(std::min(left_.size(), word.size() + 1));
    return word;
  }

  /// All that follows the blank after the last word, just as it stands.
  std::string rest() {
    const std::string rest(left_);
    left_ = {};
    return rest;
  }

 private:
  static constexpr std::string_view kBlanks = " \t";

  std::string_view left_;
};

}  // namespace dollvane::play
