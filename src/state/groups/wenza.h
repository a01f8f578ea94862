#pragma once

#include <string>

#include "state/flag.h"
#include "state/numbered.h"

namespace dollvane {

inline constexpr int kTierCount = 6;

enum class BestRarity { ordinary = 1, fiveStars = 2, sixStars = 3 };

/// Where a unit is drawn: on the large rig, or on card `ii`.
enum class UnitView { large = 1, card = 2 };

/// The draw and the collection. The totals are in the account.
struct WenzaFields {
  /// How many copies of each unit the player owns.
  Numbered<int, 600> unitx = {1};
  /// Units in each star tier: `max1stars` to `max6stars`.
  Numbered<int, kTierCount> maxstars = {10, 10, 10, 10, 20, 10};

  std::string udata;       ///< The record last looked up.
  std::string unitstring;  ///< The record of the unit on show.
  UnitView unitstype = UnitView::large;

  int totalwenza = 1;             ///< Pulls in this draw.
  Flag restartwenza = Flag::off;  ///< The draw scene is to draw again at once.
  Flag firstwenza = Flag::off;    ///< The next fade-in is that of a draw.
  BestRarity wenzabest = BestRarity::ordinary;
};

}  // namespace dollvane
