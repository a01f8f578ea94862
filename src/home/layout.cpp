// Where the three layouts put the objects of the home scene.
#include "display/stage.h"
#include "home/home.h"
#include "home/placement.h"
#include "home/tool_bar.h"

namespace dollvane::home {
namespace {

using display::Point;

struct HomeLayout {
  Placement customizer;
  Placement character;  ///< Added to what the camera's steps give.
  /// In landscape the doll stands in the middle of the room that the panel and its controls leave.
  Point characterBesidePage;
  Placement popups;
  Placement colourPopup;
};

/// In the order of ScreenLayout.
constexpr HomeLayout kLayouts[] = {
    {{0, 0, 1}, {0, 0, 1}, {0, 0}, {0, 0, 1}, {0, 0, 1}},
    {{215, -320, 1.3}, {-215, 280, 1.6}, {-337, 380}, {-52, -98, 1.2}, {-50, -180, 1.2}},
    {{300, -500, 1.5}, {0, 280, 1.6}, {-400, 380}, {-52, -98, 1.2}, {-50, -180, 1.2}},
};

constexpr const char* kPopups[] = {"slotsgo", "getgemsgo", "watchadgo",  "optionsx",
                                   "mailbox", "homebgs",   "videolinkx", "termsx"};
/// The text dialog stays high, clear of the keyboard.
constexpr double kTextEntryY = -10;

/// The customizer's controls that stand outside its panel, by screen layout. At 4:3 the doll fills the room beside the
/// panel, so there they stand in a row above it, all of one height, and the undo bar and the zoom panel take the shape
/// of a row. The panel stands low enough there to leave as much room above the row as below it.
constexpr struct {
  const char* name;
  Point at[3];
  bool colourPageOnly = false;
} kSideControls[] = {
    {"undox", {{47, 225}, {112, 372}, {-45, 660}}},        {"slotx", {{47, 307}, {34, 302}, {-45, 908}}},
    {"zoomx", {{430, 320}, {274, 392}, {-68, 822}}},       {"colx5", {{41, 330}, {110, 317}, {-45, 460}}, true},
    {"colx6", {{122, 330}, {180, 317}, {-45, 395}}, true},
};

constexpr int kHomeZoom = 3;
constexpr int kHomeYpos = 9;

const HomeLayout& layoutOf(const GameState& game) {
  switch (game.account.layout) {
    case ScreenLayout::landscape: return kLayouts[1];
    case ScreenLayout::wide: return kLayouts[2];
    default: return kLayouts[0];
  }
}

}  // namespace

void updatelayout(GameState& game) {
  display::Stage& stage = game.stage;
  HomeFields& home = game.home;
  const HomeLayout& layout = layoutOf(game);

  layout.customizer.applyTo(stage["custx"]);
  home.xplus2 = layout.popups.x;
  home.yplus2 = layout.popups.y;
  home.scaleplus2 = layout.popups.scale;
  for (const char* popup : kPopups) layout.popups.applyTo(stage[popup]);
  layout.colourPopup.applyTo(stage["colorbox"]);
  Placement{home.xplus2, kTextEntryY, home.scaleplus2}.applyTo(stage["typenamego"]);
  stage["botbarhome"].gotoAndStop(static_cast<int>(game.account.layout));
  setUpToolBar(game);

  home.xplus = layout.character.x;
  home.yplus = layout.character.y;
  home.scaleplus = layout.character.scale;
  home.zoom = kHomeZoom;
  home.ypos = kHomeYpos;
  home.closeup = Flag::off;
  updatezoom(game);
  redrawSlotStrip(game);
  updategems(game);
}

void updatelayout2(GameState& game) {
  const int layout = static_cast<int>(game.account.layout);
  for (const auto& control : kSideControls) {
    if (control.colourPageOnly && game.editor.custpage != CustomizerPage::colours) continue;
    // Not every page has every control.
    if (display::Clip* clip = game.stage["custx"].find(control.name)) {
      clip->setPosition(control.at[layout - 1]);
      clip->gotoAndStop(layout);
    }
  }
  game.home.xplus = layoutOf(game).characterBesidePage.x;
  game.home.yplus = layoutOf(game).characterBesidePage.y;
  updatezoom(game);
}

}  // namespace dollvane::home
