#pragma once

#include <string>

#include "state/flag.h"
#include "state/numbered.h"

namespace dollvane {

// clang-format off
enum class CustomizerPage {
  closed = 0, presets, body, pose, bodyMore,
  hair1 = 5, hair2, face1, face2, head1, head2, upper1, upper2, lower1, lower2, extra1, extra2, extra3,
  profile = 18, itemPicker, adjust, colours, importExport,
};
// clang-format on

/// What overwrites so much of the character that the player is asked first.
enum class ConfirmRequest { applyPreset = 1, colourAll = 3, resetAllAdjustments = 4 };

/// The customizer.
struct EditorFields {
  CustomizerPage custpage = CustomizerPage::closed;
  CustomizerPage oldcustpage = CustomizerPage::closed;  ///< Where a sub-page returns to.
  Flag zoomonce = Flag::off;                            ///< The next redraw aims the camera.
  Flag changeicon = Flag::off;                          ///< The next redraw draws the slot icon.
  std::string undostring;

  // The confirmation dialog.
  ConfirmRequest confirmgo = ConfirmRequest::applyPreset;
  int ipick = 0;               ///< The preset card or Color All button that it asks about.
  Flag confirmed = Flag::off;  ///< The player has agreed to the page's request on this visit.

  /// What is being edited: the stem of the picker's part or of a stepped item or option ("hat1", "icon"), or the whole
  /// name of a placement or opacity field ("hat1rot").
  std::string changex;
  std::string changex2;    ///< What changes with it: the right twin, or the y field of a diagonal move or a drag.
  std::string oldchangex;  ///< The picker's part, kept while the adjust or colour page is open.
  std::string adjustx;     ///< The stem of the part on the adjust page.

  // The value stepper.
  int changetimer = 0;  ///< Frames until the next step.
  int changetimes = 0;  ///< How many frames longer than the shortest the next wait is.

  // The presets page.
  int presettypepage = 1;  ///< The category.
  int presetpage = 1;
  int maxpresets = 0;
  int maxpresetspage = 1;
  Flag changepreset = Flag::off;  ///< Off while the preset cards are drawn, which sends the drawing to them.

  // The pose page.
  int posetypepage = 1;
  int posepagex = 1;
  Numbered<int, 3> maxposepage = {25, 1, 1};
  Flag updateposes = Flag::off;  ///< While off, each redraw stores the character and its pose.

  // The import and export page.
  int historypage = 1;
  std::string newText;  ///< The offline code on show.

  // The item picker.
  int itemxx = 0;  ///< The item that is worn.
  int maxmax = 0;  ///< How many items the part has.
  int itempage = 1;
  int maxitempage = 1;
};

}  // namespace dollvane
