/*
 * Runs a colour picker with three sliders, a row of recent colours and sets of favourites. The
 * positions of the slider knobs are the current colour; no other copy is kept, and the code, the
 * tints and the text handed on are all worked out from them. Dragging a knob and loading a stored
 * colour both end in `updateHexCode`, which repaints the picker and passes the colour to the
 * owner's callback. Recent and favourite colours live in the game state, so they are shared by
 * every picker opened on it.
 */
#include "colour/picker.h"

#include <algorithm>
#include <cmath>

#include "display/stage.h"
#include "platform/platform.h"
#include "state/numbers.h"

namespace dollvane::colour {
namespace {

using display::Clip;

constexpr int kSliderCount = 3;
// As long as the hue circle has degrees, so `mc1` needs no scaling; the other two divide by it,
// and a knob at 180 means 0.5.
constexpr double kTrackLength = 360;
/// How far, in degrees, the pure colour under the saturation track lags behind the hue slider.
constexpr double kRainbowLag = 5;
// Names both the move and the release handler of a drag, so that they can be removed again.
constexpr std::string_view kDragHandler = "colour slider";

// Frames of `lightx`, `favselectgo` and `copyani`.
constexpr int kDarkening = 1;
constexpr int kLightening = 2;
constexpr int kLoading = 2;
constexpr int kStoring = 3;
constexpr int kCopied = 2;

template <int N>
void paintCells(const Clip& picker, std::string_view stem, const Numbered<std::string, N>& colours) {
  for (int cell = 1; cell <= N; ++cell) picker.numbered(stem, cell).setTint(colourFromHex(colours[cell]));
}

/// 0 between the cells.
int cellUnderFinger(const Clip& picker, std::string_view stem, int count) {
  for (int cell = 1; cell <= count; ++cell) {
    if (picker.numbered(stem, cell).underFinger()) return cell;
  }
  return 0;
}

}  // namespace

// The handlers hold copies of the picker, so the one that calls this may be a temporary.
void Picker::setUp() const {
  for (int slider = 1; slider <= kSliderCount; ++slider) {
    clip_.numbered("mc", slider).onPress([*this, slider] { startDragging(slider); });
    // Pressing the track brings the knob to the finger at once, whereas pressing the knob leaves
    // the colour alone until the finger moves.
    clip_.numbered("track", slider).onPress([*this, slider] {
      startDragging(slider);
      dragToFinger(slider);
    });
  }
  clip_["recblocker"].onPress([*this] { recblockerx(); });
  clip_["favblocker"].onPress([*this] { favblockerx(); });
  clip_["favbt"].onPress([*this] { setStoring(!storing()); });
  clip_["favleftbt"].onPress([*this] { turnFavourites(-1); });
  clip_["favrightbt"].onPress([*this] { turnFavourites(+1); });
  clip_["copybt"].onPress([*this] { copybtx(); });
  showcolors();
}

// The sliders

void Picker::changehexcol(const std::string& text) const {
  // Keeps only the leading hex digits: "12AB34 x" is read as "12AB34".
  const Hsl colour = hexToHSL(colourFromHex(text.substr(0, text.find_first_not_of("0123456789ABCDEFabcdef"))));
  clip_["mc1"].setX(colour.hue);
  clip_["mc2"].setX(colour.saturation * kTrackLength);
  clip_["mc3"].setX(colour.lightness * kTrackLength);
  updateHexCode();
}

Hsl Picker::sliders() const {
  return {clip_["mc1"].x(), clip_["mc2"].x() / kTrackLength, clip_["mc3"].x() / kTrackLength};
}

std::string Picker::colourText() const { return colourToHex(hslToHex(sliders())); }

void Picker::updateHexCode() const {
  clip_["hexx"].setText("#" + colourText());
  clip_["ccolor"].setTint(hslToHex(sliders()));
  paintTracks(sliders());
  apply_(colourText());
}

/// Each track is a pure colour under veils of grey and of black or white, and so shows what it would give.
void Picker::paintTracks(const Hsl& colour) const {
  // Near hue 0 this goes negative, which `rainbowColour` accepts.
  clip_["rgbcol"].setTint(rainbowColour(colour.hue - kRainbowLag));
  clip_["midcol"].setTint(hslToHex({colour.hue, colour.saturation, 0.5}));
  clip_["greyx"].setAlpha(1 - colour.saturation);

  // The extra unit keeps the white veil from ever being quite opaque: lightness 1 gives 360/361
  // and an alpha of about 0.994. Lightness 0.5 gives just under a half, so it falls to the dark
  // veil, which is almost clear there.
  const double light = colour.lightness * kTrackLength / (kTrackLength + 1);
  clip_["lightx"].gotoAndStop(light <= 0.5 ? kDarkening : kLightening);
  clip_["lightx"].setAlpha(std::abs(1 - 2 * light));
  for (int slider = 1; slider <= kSliderCount; ++slider) clip_.numbered("mc", slider)["dot"].setTint(hslToHex(colour));
}

void Picker::startDragging(int slider) const {
  // The colour is about to differ from the cell that was marked.
  clip_["selx"].hide();
  // These hear the whole screen, and so could outlive the clip if they did not hold on to it.
  display::Stage& stage = game_.stage;
  stage.moves.add(kDragHandler, [*this, slider, clip = clip_.shared_from_this()] {
    if (clip->onStage()) dragToFinger(slider);
  });
  stage.releases.add(kDragHandler, [*this, &stage, clip = clip_.shared_from_this()] {
    // The colour is stored once per drag, on release, so the shades passed on the way do not fill
    // the row. If the picker has left the stage nothing is stored, but the handlers still go.
    if (clip->onStage()) pushRecent();
    stage.moves.remove(kDragHandler);
    stage.releases.remove(kDragHandler);
  });
}

void Picker::dragToFinger(int slider) const {
  // A finger beyond either end holds the knob there: 400 becomes 360, and -10 becomes 0.
  clip_.numbered("mc", slider).setX(std::clamp(clip_.toLocal(game_.stage.touchPoint()).x, 0.0, kTrackLength));
  updateHexCode();
}

// Recent and favourite colours

void Picker::pushRecent() const {
  RecentColours& recent = game_.colour.rcolor;
  // Moves every colour one cell along, which drops the last and frees cell 1. Repeats are not
  // filtered out, so the same colour can fill several cells.
  std::shift_right(recent.begin(), recent.end(), 1);
  recent[1] = colourText();
  showcolors();
  mark(clip_["rcol1"]);
}

void Picker::showcolors() const {
  clip_["favsetx"].setText(std::to_string(game_.colour.favset) + "/" + std::to_string(FavouriteColours::size()));
  paintCells(clip_, "rcol", game_.colour.rcolor);
  paintCells(clip_, "fcol", favourites());
}

void Picker::mark(const Clip& cell) const {
  clip_["selx"].setPosition(cell.position());
  clip_["selx"].show();
}

// Loads the colour of the touched cell without moving it to the front; a touch between the cells
// does nothing.
void Picker::recblockerx() const {
  if (const int cell = cellUnderFinger(clip_, "rcol", RecentColours::size())) {
    changehexcol(game_.colour.rcolor[cell]);
    mark(clip_.numbered("rcol", cell));
  }
}

void Picker::favblockerx() const {
  const int cell = cellUnderFinger(clip_, "fcol", FavouriteSet::size());
  if (cell == 0) return;
  // The same touch either stores the current colour in the cell or loads the cell's colour.
  if (storing()) {
    favourites()[cell] = colourText();
    clip_["selx"].setPosition(clip_.numbered("fcol", cell).position());
    showcolors();
    // Storing lasts for one cell, and then touches load again.
    setStoring(false);
  } else {
    changehexcol(favourites()[cell]);
    mark(clip_.numbered("fcol", cell));
  }
}

// The mode is held in the frame of `favselectgo` alone, so what is shown and what a touch does
// cannot disagree.
bool Picker::storing() const { return clip_["favselectgo"].frame() == kStoring; }

void Picker::setStoring(bool storing) const { clip_["favselectgo"].gotoAndStop(storing ? kStoring : kLoading); }

void Picker::turnFavourites(int step) const {
  game_.colour.favset = stepped(game_.colour.favset, step, 1, FavouriteColours::size());
  showcolors();
  // The mark would otherwise stay on a cell that now shows another set's colour.
  clip_["selx"].hide();
}

void Picker::copybtx() const {
  // The text is copied without the # that `hexx` shows before it.
  game_.platform.copyToClipboard(colourText());
  clip_["copyani"].gotoAndPlay(kCopied);
}

}  // namespace dollvane::colour
