#pragma once

#include <string>

#include "state/numbered.h"

namespace dollvane {

/// The preset catalogue.
struct PresetFields {
  /// Entries in each category. The last category is the player's storage slots.
  Numbered<int, 13> maxpresets = {12, 3, 1, 1, 6, 5, 4, 1, 1, 2, 44, 27, 300};
  std::string pdata;  ///< The record last looked up.
  std::string plink;  ///< Its creator's link.
};

}  // namespace dollvane
