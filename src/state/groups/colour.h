#pragma once

#include <string>

#include "state/numbered.h"

namespace dollvane {

using RecentColours = Numbered<std::string, 20>;
using FavouriteSet = Numbered<std::string, 24>;
using FavouriteColours = Numbered<FavouriteSet, 15>;

enum class ColourView { picker = 1, palette = 2 };

RecentColours startRecentColours();
FavouriteColours startFavouriteColours();

/// The colour page and the pickers.
struct ColourFields {
  RecentColours rcolor = startRecentColours();        ///< Newest first.
  FavouriteColours fcolor = startFavouriteColours();  ///< `fcolor3x17` is fcolor[3][17].
  int favset = 1;                                     ///< The favourite set on show.

  /// The colour being edited: a colour slot of the character, or 1 to 6 for a background colour.
  int choosecolor = 0;
  ColourView colorpage = ColourView::picker;
  int checkcolor = 0;  ///< The palette's cell that the slot was last given; 0 is none.
};

}  // namespace dollvane
