#pragma once

#include <vector>

namespace dollvane {

struct GameState;

/// The few calls that go up the layers. app/ fills them in; one that is left out does nothing.
struct Hooks {
  using Hook = void (*)(GameState&);
  static void nothing(GameState&) {}

  /// Puts entry `slot` of the category `presettypepage` into `pdata`.
  Hook pickpresetgo = nothing;
  /// Puts unit `slot` into `udata`.
  Hook pickunitgo = nothing;

  // The home scene. The shell calls these only while it is on show.

  /// Hide and show again what a pop-up covers: the character, and the tool bar or the customizer.
  Hook quickhide = nothing;
  Hook quickshow = nothing;
  /// Shows the labels in `lang`.
  Hook translate = nothing;
  /// Arranges the scene for `layout`.
  Hook updatelayout = nothing;
  /// Redraws the customizer.
  Hook updatecustinfo = nothing;
  /// The app has come back while `returngems` is on: pays the gift whose link was opened.
  Hook claimPendingGift = nothing;

  // What follows a text entry.

  /// Redraw the life scene's title, and its characters.
  Hook updatelifename = nothing;
  Hook updatelifechars = nothing;
  /// Import the character with the id `typeimportid`, and the one in `typeofflinecode`.
  Hook importoc = nothing;
  Hook importoc2 = nothing;
  /// Offers to import `typeposecode` if it is a whole pose.
  Hook checkposecount = nothing;

  /// The device refused to store the game, for the first time since the last write that it took.
  Hook saveRefused = nothing;

  /// Run on exit, on closing the window and on going to the background, in any scene, before the last forced write.
  /// A feature that may hold unstored work, or a drag, adds its own.
  std::vector<Hook> beforeLeaving;
};

}  // namespace dollvane
