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

/// Which limits the value stepper keeps.
enum class ChangeKind { option = 1, scale, position, rotation, skew };

enum class ChangeDirection {
  decrease = 1,
  increase,
  upLeft,
  upRight,
  downLeft,
  downRight,
  opacityDecrease = 9,
  opacityIncrease,
};

/// The customizer.
struct EditorFields {
  CustomizerPage custpage = CustomizerPage::closed;
  CustomizerPage oldcustpage = CustomizerPage::closed;  ///< Where a sub-page returns to.
  Flag zoomonce = Flag::off;                            ///< The next redraw aims the camera.
  Flag changeicon = Flag::off;                          ///< The next redraw draws the slot icon.
  std::string undostring;

  // The value stepper: the fields that it steps, by name, and how.
  std::string changex;
  std::string changex2;
  std::string oldchangex;
  ChangeKind changetype = ChangeKind::option;
  ChangeDirection changedir = ChangeDirection::decrease;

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
  Flag updateposes = Flag::off;  ///< The next redraw draws the thumbnails.

  // The item picker.
  int itempage = 1;
  int maxitempage = 1;
  Flag onetime = Flag::off;  ///< The next redraw turns to the page of the item worn.
};

}  // namespace dollvane
