#pragma once

#include "state/groups/wenza.h"

namespace dollvane::wenza {

struct StarTier {
  /// Its units are numbered from here on, as many as `maxstars` says.
  int firstUnit = 0;
  /// The chance that a pull is of this tier.
  int percent = 0;
  int starPoints = 0;
  BestRarity rarity = BestRarity::ordinary;
};

/// By number of stars. The help pop-up of the draw scene tells the player these chances and points.
inline const Numbered<StarTier, kTierCount> kTiers = {
    {1, 34, 1},
    {51, 30, 2},
    {101, 20, 5},
    {151, 10, 20},
    {201, 5, 100, BestRarity::fiveStars},
    {401, 1, 1000, BestRarity::sixStars},
};

}  // namespace dollvane::wenza
