#pragma once

#include <string_view>

namespace dollvane {

inline constexpr int kMostGiftGems = 1'000'000;

/// What a gift whose gems field reads so pays: a whole number from 1 to kMostGiftGems in plain decimal digits, between
/// optional blanks. Anything else, a sign, a fraction, an exponent or a leading zero among them, pays 0.
int giftGems(std::string_view field);

}  // namespace dollvane
