/*
 * Reads a gift's gem count strictly, giving 0 for whatever fails a test.
 */
#include "state/gift_gems.h"

#include <charconv>

#include "state/text.h"

namespace dollvane {

int giftGems(std::string_view field) {
  const std::string_view digits = trimmed(field);
  // Needed because from_chars would take a minus sign and read "12a" as 12.
  if (digits.empty() || digits.front() == '0' || digits.find_first_not_of("0123456789") != digits.npos) return 0;
  int gems = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), gems);
  return error == std::errc() && gems <= kMostGiftGems ? gems : 0;
}

}  // namespace dollvane
