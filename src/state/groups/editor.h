#pragma once

#include <string>

#include "state/flag.h"
#include "state/numbered.h"
#include "state/parts.h"

namespace dollvane {

// clang-format off
enum class CustomizerPage {
  closed = 0, presets, body, pose, bodyMore,
  hair1 = 5, hair2, face1, face2, head1, head2, upper1, upper2, lower1, lower2, extra1, extra2, extra3,
  profile = 18, itemPicker, adjust, colours, importExport,
};
// clang-format on

/// The customizer.
struct EditorFields {
  CustomizerPage custpage = CustomizerPage::closed;
  CustomizerPage oldcustpage = CustomizerPage::closed;  ///< Where a sub-page returns to.
  Flag zoomonce = Flag::off;                            ///< The next redraw aims the camera.
  Flag changeicon = Flag::off;                          ///< The next redraw draws the slot icon.
  std::string undostring;
  Flag confirmed = Flag::off;  ///< The player has agreed to the page's request on this visit.

  PartId changex = PartId::headshape;  ///< The part in the item picker.
  PartId adjustx = PartId::head;       ///< The part on the adjust page.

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

  int historypage = 1;  ///< Of the import and export page.

  // The item picker.
  int itempage = 1;
  int maxitempage = 1;
};

}  // namespace dollvane
