/*
 * Reads the small notations inside attribute values: numbers, names, lengths and transforms. A
 * Scanner keeps the unread rest of the text and takes tokens off its front, and its reading
 * methods first pass over blanks and commas through atEnd. Text that does not fit ends in fail,
 * which does not return. readLength and readTransform run a Scanner to the end of the value, so
 * left-over text is an error too.
 */
#include "display/art/scanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace dollvane::display {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// There is at least one number in v, because readTransform reads the first before it looks for the
// closing bracket. A known name with the wrong count of numbers falls through to fail.
Matrix transformNamed(Scanner& in, std::string_view name, const std::vector<double>& v) {
  const std::size_t count = v.size();
  if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && count <= 2) return Matrix::translation(v[0], count == 2 ? v[1] : 0);
  // With a single number back() is v[0], so scale(2) doubles both axes.
  if (name == "scale" && count <= 2) return Matrix::scaling(v[0], v.back());
  if (name == "rotate" && count == 1) return Placing{.rotation = v[0]}.matrix();
  // The rightmost matrix meets a point first: the centre goes to the origin, and the turn then
  // puts it back, so rotate(90 10 20) leaves (10, 20) in place.
  if (name == "rotate" && count == 3) return Placing{v[1], v[2], v[0]}.matrix() * Matrix::translation(-v[1], -v[2]);
  if (name == "skewX" && count == 1) return {1, 0, std::tan(radians(v[0])), 1, 0, 0};
  if (name == "skewY" && count == 1) return {1, std::tan(radians(v[0])), 0, 1, 0, 0};
  in.fail("a transform");
}

}  // namespace

bool Scanner::atEnd() {
  while (!rest_.empty() && (rest_[0] == ',' || kBlanks.find(rest_[0]) != kBlanks.npos)) rest_.remove_prefix(1);
  return rest_.empty();
}

bool Scanner::atNumber() {
  return !atEnd() && ((rest_[0] >= '0' && rest_[0] <= '9') || rest_[0] == '-' || rest_[0] == '+' || rest_[0] == '.');
}

bool Scanner::take(std::string_view word) {
  if (atEnd() || !rest_.starts_with(word)) return false;
  rest_.remove_prefix(word.size());
  return true;
}

void Scanner::expect(std::string_view word) {
  if (!take(word)) fail('"' + std::string(word) + '"');
}

char Scanner::character() {
  if (atEnd()) fail("more");
  const char next = rest_[0];
  rest_.remove_prefix(1);
  return next;
}

double Scanner::number() {
  if (!atNumber()) fail("a number");
  // std::from_chars does not accept a leading plus.
  take("+");
  double value = 0;
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
  // Written as a negation so that NaN fails as well. The limit also keeps the cast in wholeNumber
  // within the range of an int.
  if (error != std::errc() || !(std::abs(value) < 1e9)) fail("a number");
  rest_.remove_prefix(end - rest_.data());
  return value;
}

int Scanner::wholeNumber() {
  const double value = number();
  if (value != std::floor(value)) fail("a whole number");
  return static_cast<int>(value);
}

std::string_view Scanner::word() {
  atEnd();
  const auto end =
      std::find_if(rest_.begin(), rest_.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
  const std::string_view found = rest_.substr(0, end - rest_.begin());
  if (found.empty()) fail("a name");
  rest_.remove_prefix(found.size());
  return found;
}

void Scanner::fail(const std::string& wanted) const {
  constexpr std::size_t kQuoted = 40;
  element_.fail("expected " + wanted + " at \"" + std::string(rest_.substr(0, kQuoted / 2)) + "\" in \"" +
                std::string(text_.substr(0, kQuoted)) + '"');
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The parts are views into the text, which has to outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (const std::string_view part = trimmed(text.substr(0, end)); !part.empty()) parts.push_back(part);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

double readLength(const Element& element, std::string_view text, double whole) {
  Scanner in(element, text);
  if (in.atEnd()) return 0;
  const auto term = [&] {
    const double value = in.number();
    in.take("px");
    return in.take("%") ? value * whole / 100 : value;
  };
  const bool sum = in.take("calc(");
  double length = term();
  while (sum && !in.take(")")) {
    const bool minus = in.take("-");
    if (!minus) in.expect("+");
    // The sign is taken before the term. For "calc(100% - 8px)" with a whole of 200, the first
    // term is 200 and the loop takes 8 from it, giving 192.
    length += minus ? -term() : term();
  }
  if (!in.atEnd()) in.fail("the end of the length");
  return length;
}

Matrix readTransform(const Element& element, std::string_view text) {
  Matrix matrix;
  for (Scanner in(element, text); !in.atEnd();) {
    const std::string_view name = in.word();
    in.expect("(");
    std::vector<double> values{in.number()};
    while (!in.take(")")) values.push_back(in.number());
    // Multiplying on the right makes the last transform in the list the first to act on the shape.
    matrix = matrix * transformNamed(in, name, values);
  }
  return matrix;
}

}  // namespace dollvane::display
