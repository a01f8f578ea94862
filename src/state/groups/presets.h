#pragma once

#include <string>

#include "state/numbered.h"

namespace dollvane {

inline constexpr int kPresetCategoryCount = 13;
/// The category whose entries carry a link, and the one that is the player's storage slots.
inline constexpr int kLinkedPresetCategory = 12;
inline constexpr int kStoragePresetCategory = 13;

/// The preset catalogue.
struct PresetFields {
  /// Entries in each category.
  Numbered<int, kPresetCategoryCount> maxpresets = {12, 3, 1, 1, 6, 5, 4, 1, 1, 2, 44, 27, 300};
  std::string pdata;  ///< The record last looked up.
  std::string plink;  ///< Its creator's link.
};

}  // namespace dollvane
