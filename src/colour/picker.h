#pragma once

#include <functional>
#include <string>

#include "colour/hsl.h"
#include "display/clip.h"
#include "state/game_state.h"

namespace dollvane::colour {

/// The three sliders with the recent and favourite colours, for characters and backgrounds alike.
///
/// The clip holds all of its state: the sliders' places are the colour. So a Picker is a light handle, made when it
/// is needed and copied into the handlers.
class Picker {
 public:
  /// Receives the colour's text after every change.
  using Apply = std::function<void(const std::string& hexc)>;

  Picker(GameState& game, display::Clip& clip, Apply apply) : game_(game), clip_(clip), apply_(std::move(apply)) {}

  /// Attaches the controls of a clip that has just appeared.
  void setUp() const;
  /// Moves the sliders to a colour, and applies it. It is read up to the first character that is no hexadecimal digit.
  void changehexcol(const std::string& text) const;

 private:
  Hsl sliders() const;
  std::string colourText() const;
  void updateHexCode() const;
  void paintTracks(const Hsl& colour) const;

  void startDragging(int slider) const;
  void dragToFinger(int slider) const;
  void pushRecent() const;

  FavouriteSet& favourites() const { return game_.colour.fcolor[game_.colour.favset]; }
  void showcolors() const;
  void mark(const display::Clip& cell) const;
  void recblockerx() const;
  void favblockerx() const;
  bool storing() const;
  void setStoring(bool storing) const;
  void turnFavourites(int step) const;
  void copybtx() const;

  GameState& game_;
  display::Clip& clip_;
  Apply apply_;
};

}  // namespace dollvane::colour
