#pragma once

#include <array>

#include "state/parts.h"

namespace dollvane {

inline constexpr int kGradientCount = 20;
/// Opacities and tints are counted in twentieths.
inline constexpr int kOpaque = 20;

/// The highest value of each choice.
struct LimitFields {
  LimitFields() { items.fill(1); }

  /// The number of items in a family (`maxhat` and so on), counted from the art at each home entry.
  int& maxItem(Family family) { return items[static_cast<std::size_t>(family)]; }
  int maxItem(Family family) const { return items[static_cast<std::size_t>(family)]; }
  std::array<int, kFamilyCount + 1> items;

  int maxheight = 20;
  int maxblinkani = 7;
  int maxfhairani = 6;
  int maxbhairani = 6;
  int maxcapetailani = 6;
  int maxwingsani = 6;
  int maxskindisplay = 15;
  int maxposelayer = 10;
  int maxfacelayer = 10;
  int maxhandlayer = 4;
  int maxfeetlayer = 4;

  int maxmusic = 6;
  int maxbg = 70;
};

}  // namespace dollvane
