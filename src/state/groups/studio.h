#pragma once

#include <string>

#include "state/flag.h"
#include "state/groups/records.h"
#include "state/numbered.h"

namespace dollvane {

enum class PlacedState { notPlaced = 1, placed = 2 };

/// The studio.
struct StudioFields {
  /// Studio records. The one numbered `studiobgslot` is in use; the others are only stored and loaded.
  Numbered<std::string, 100> bgstring;
  Numbered<std::string, 100> moviestring;

  /// The open scene's background: picture, gradient, and the opacities and colours of its three layers.
  int sbgx = 1;
  int sgrad = 1;
  Numbered<int, 3> sgradalpha = {10, 10, 0};
  Numbered<std::string, 3> scol = {"A7F9FF", "F6AFFF", "CCBEFF"};

  /// How the character of each main slot stands in it.
  Numbered<int, kMainSlotCount> scharxpos;
  Numbered<int, kMainSlotCount> scharypos;
  Numbered<int, kMainSlotCount> scharscale;  ///< In quarters of the rig's own size.
  Numbered<int, kMainSlotCount> scharrot;
  Numbered<int, kMainSlotCount> scharflip;  ///< 1, or -1 for mirrored.
  Numbered<PlacedState, kMainSlotCount> scharon;

  int spick = 0;              ///< The selected character; 0 is none.
  std::string studioname;     ///< Its name.
  Flag movemode = Flag::off;  ///< It is following the finger.
  Flag viewmode = Flag::off;  ///< The controls are hidden.
  int bgpage = 1;             ///< The page of pictures in the background panel.
  int studioslotshow = 1;     ///< The bar shows main slots 1 to 8, or 9 to 16.
  Flag goedit = Flag::off;    ///< The home scene is to open the pose page.
};

}  // namespace dollvane
