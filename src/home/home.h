#pragma once

#include <string>

#include "display/clip.h"
#include "state/game_state.h"

namespace dollvane::home {

/// Adds the home and life scenes, and the scripts of the clips that other scenes borrow from art/screens/home: the
/// bottom bar, the slots panel, the advert offer and the gain animation. Placing one of those is enough to make it
/// work.
void install(GameState& game);

// The home scene. Only the first two may be called while another scene is on show.

/// Hide and show again what a pop-up covers: the character, and the customizer or else the tool bar.
void quickhide(GameState& game);
void quickshow(GameState& game);
/// Arranges the scene for `layout`, puts the camera back, and redraws the slot icons and the gem counter.
void updatelayout(GameState& game);
/// Arranges the customizer's side controls, and moves the character aside for an open page.
void updatelayout2(GameState& game);
/// Places the character by `zoom` and `ypos`, or by the view mode.
void updatezoom(GameState& game);
/// Reads the current slot, draws it on the home rig with its animations restarted, and stores it.
void maincharswitch(GameState& game);

// Slots

/// Opens `slotsgo`: to browse and swap, or to store `featstring` or `unitstring` in the slot that the player picks.
void openSlots(GameState& game, SlotRequest request = SlotRequest::none);
/// Opens it to browse, on the tab of the current slot if that is a main slot.
void slotsbtx(GameState& game);
/// Draws the scene's character of the moment as a bust, with its name: in the creator pop-up if `specialslot` asks for
/// that, and otherwise in the slots panel.
void updateslotthumbail(GameState& game);

// Gems and adverts

/// Awards gems, with the gain animation if the scene has one, and stores the account.
void getgems(GameState& game, int amount);
/// Writes the count into the counter of the home or the draw scene.
void updategems(GameState& game);
/// Opens the advert offer `watchadgo`.
void gemsbtx(GameState& game);
/// One step towards the next interstitial.
void checkshowad(GameState& game);

// Backgrounds, at home and in the studio. The clips are those of art/screens/home/background.svg.

/// The fields of one background: two gradient layers and a flat layer over a picture.
struct Background {
  int& picture;
  int& gradient;
  Numbered<int, 3>& opacity;
  Numbered<std::string, 3>& colour;
};

/// Shows a background on a clip of `#background`.
void drawBackground(display::Clip& view, const Background& background);

/// A page of picture cards in a panel: the cards `bg1`... with their touch areas `bgbt1`..., the marker `selx` and
/// the page control `bgpagebt`.
struct PictureGrid {
  display::Clip& panel;
  int perPage;
  int count;
  int& page;

  /// Turns to the page of a picture, or to the nearest page if there is no such picture.
  void turnTo(int picture) const;
  void show(int chosen) const;
  /// The picture under the finger, or 0.
  int touched() const;
  /// Turns the page if the finger is on an arrow.
  void followArrows() const;
};

/// For a panel that holds `#gradient-controls`: shows the numbers, swatches and preview.
void showGradientControls(display::Clip& panel, const Background& background);
/// Steps the gradient or the opacity whose arrow is under the finger, if any is.
void followGradientArrows(display::Clip& panel, const Background& background);
/// The layer, 1 to 3, whose colour button is under the finger, or 0.
int touchedColourButton(display::Clip& panel);

}  // namespace dollvane::home
