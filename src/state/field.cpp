/*
 * Reads and writes the value behind a Field by its type tag: texts and doubles through a cast of
 * the storage pointer, ints and enums through the get_ and set_ functions that the constructor
 * chose.
 */
#include "state/field.h"

#include <charconv>

#include "state/numbers.h"

namespace dollvane {

std::string Field::text() const {
  if (type_ == Type::text) return *static_cast<const std::string*>(storage_);
  if (type_ == Type::whole) return std::to_string(get_(storage_));
  char digits[32];
  return {digits, std::to_chars(digits, digits + sizeof digits, *static_cast<const double*>(storage_)).ptr};
}

void Field::setText(std::string_view text) const {
  switch (type_) {
    case Type::text: *static_cast<std::string*>(storage_) = text; break;
    case Type::whole: set_(storage_, toWhole(text)); break;
    case Type::real:
      double& real = *static_cast<double*>(storage_);
      // from_chars leaves the value alone when it finds no number, so an unreadable text gives 0.
      real = 0;
      std::from_chars(text.data(), text.data() + text.size(), real);
  }
}

int Field::number() const { return type_ == Type::whole ? get_(storage_) : toWhole(text()); }

void Field::setNumber(int value) const { setText(std::to_string(value)); }

}  // namespace dollvane
