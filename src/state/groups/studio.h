#pragma once

#include <string>

#include "state/flag.h"
#include "state/numbered.h"

namespace dollvane {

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

  int studioslotshow = 1;   ///< The bar shows main slots 1 to 8, or 9 to 16.
  Flag goedit = Flag::off;  ///< The home scene is to open the pose page.
};

}  // namespace dollvane
