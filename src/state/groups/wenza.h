#pragma once

#include <string>

#include "state/flag.h"
#include "state/numbered.h"

namespace dollvane {

inline constexpr int kTierCount = 6;
inline constexpr int kMostPulls = 10;

enum class BestRarity { ordinary = 1, fiveStars = 2, sixStars = 3 };

/// Where a unit is drawn: on the large rig, or on card `ii`.
enum class UnitView { large = 1, card = 2 };

enum class RevealPhase { flipIn = 1, reveal = 2 };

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
  int wenzastars = 0;  ///< The star points of this draw.
  /// Each pull's roll of 1 to 100, its tier and unit, and whether the unit was new to the player.
  Numbered<int, kMostPulls> wenzarnd;
  Numbered<int, kMostPulls> wenzatype;
  Numbered<int, kMostPulls> gshow;
  Numbered<Flag, kMostPulls> gnew = Numbered<Flag, kMostPulls>::filled(Flag::off);

  int wenzapreviewshow = 1;  ///< Which of the six-star units the banner shows.

  // The show of results.
  RevealPhase wenzapart = RevealPhase::flipIn;
  int wenzashow = 1;            ///< The card that the next step acts on.
  int timer = 0;                ///< Frames until that step.
  Flag pausewenza = Flag::off;  ///< The show waits for the reveal pop-up.
  int gchar = 0;                ///< The unit in that pop-up.
  Flag enoughgems = Flag::off;  ///< The player has asked for the same draw again, and can pay for it.

  // The collection.
  int starpage = 1;  ///< The tier on show.
  int unitpage = 1;
  int maxunitpage = 1;
  int unitsaddnum = 0;  ///< Card i shows unit i plus this.
  int unitpick = 1;     ///< The unit shown large.
};

}  // namespace dollvane
