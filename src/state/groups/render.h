#pragma once

#include "state/flag.h"

namespace dollvane {

enum class RigKind { fullBody = 1, bust = 2 };

/// Which row of slot icons is drawn.
enum class SlotIconMode {
  homeStrip = 1,
  panelMain,
  panelSaved,
  studioSlots,
  customizerSlot,
  featuredSlot,
  collectionSlot
};

/// What a caller sets before it has a character drawn.
struct RenderFields {
  RigKind onlyicon = RigKind::fullBody;
  Flag onlycolor = Flag::off;    ///< Leave items and placement as they are.
  Flag docolor = Flag::on;       ///< Run the colour pass.
  Flag doskew = Flag::on;        ///< Run the skew pass.
  Flag playani = Flag::off;      ///< Restart the part animations, once.
  Flag defaultpose = Flag::off;  ///< Show the plain pose instead of the character's own.

  int ii = 0;                      ///< The card to draw on, in a grid of cards.
  Flag loadthumbnail = Flag::off;  ///< Draw on the slots panel's preview.
  SlotIconMode openslots = SlotIconMode::homeStrip;
};

}  // namespace dollvane
