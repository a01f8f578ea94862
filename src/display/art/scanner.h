#pragma once

#include <string_view>
#include <vector>

#include "display/art/document.h"
#include "display/geometry.h"

namespace dollvane::display {

/// Reads an attribute's value from left to right, passing over blanks and commas. What it cannot read is blamed on the
/// element.
class Scanner {
 public:
  Scanner(const Element& element, std::string_view text) : element_(element), text_(text), rest_(text) {}

  bool atEnd();
  bool atNumber();
  /// Takes the word if it comes next.
  bool take(std::string_view word);
  void expect(std::string_view word);
  char character();
  double number();
  int wholeNumber();
  /// Letters, digits and underscores.
  std::string_view word();
  [[noreturn]] void fail(const std::string& wanted) const;

 private:
  Element element_;
  std::string_view text_;
  std::string_view rest_;
};

std::string_view trimmed(std::string_view text);
/// The parts that are not blank, trimmed.
std::vector<std::string_view> split(std::string_view text, char separator);

/// "12", "12px", "50%" or "calc(100% - 8px)", where 100% is `whole`. The empty text is 0.
double readLength(const Element& element, std::string_view text, double whole);
Matrix readTransform(const Element& element, std::string_view text);

}  // namespace dollvane::display
