#pragma once

#include <memory>

#include "state/flag.h"
#include "state/groups/account.h"

namespace dollvane::platform {
class Advert;
}

namespace dollvane {

enum class ViewMode { normal = 1, customizerHidden = 2, allHidden = 3 };

/// Why the slots panel or a preview was opened.
enum class SlotRequest { none = 1, storeFeatured = 2, storeUnit = 3, creatorLink = 10 };

enum class SlotPanelMode { browse = 1, swapFirst, swapSecond, storeFeatured, storeUnit };

/// The home scene, the slots panel, gems and adverts.
struct HomeFields {
  /// The camera's steps, 1 to 10, and the scale and height that they stand for.
  int zoom = 3;
  int ypos = 6;
  double zoomin = 1;
  double yposin = 1;
  ViewMode hideui = ViewMode::normal;
  /// On while the page on show frames the head beside the panel, with the steps that it gave, from which the zoom
  /// panel steps on.
  Flag closeup = Flag::off;
  int closeupzoom = 0;
  int closeupypos = 0;

  /// How the layout moves and scales the character, then the pop-ups.
  double xplus = 0;
  double yplus = 0;
  double scaleplus = 0;
  double xplus2 = 0;
  double yplus2 = 0;
  double scaleplus2 = 0;

  int studiopage = 1;  ///< The slots panel shows main slots 1 to 8, or 9 to 16.
  int slotspage = 1;   ///< Its page of storage slots.
  SlotRequest specialslot = SlotRequest::none;
  SlotPanelMode swapmode = SlotPanelMode::browse;
  /// The first slot of a swap.
  int pick1 = 0;
  SlotKind pickmode1 = SlotKind::main;

  int bgpage = 1;  ///< The background panel's page of pictures.

  int getgemsx = 0;             ///< The gems of the next award.
  int showad = 12;              ///< Steps left until the next interstitial.
  Flag adready = Flag::off;     ///< A rewarded video can be offered.
  Flag adcomplete = Flag::off;  ///< This visit's video is busy or spent.
  std::shared_ptr<platform::Advert> rewardedVideoAd;
  std::shared_ptr<platform::Advert> interstitial;
};

}  // namespace dollvane
