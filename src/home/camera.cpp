#include "home/camera.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/stage.h"
#include "home/home.h"
#include "home/placement.h"
#include "shell/popup.h"
#include "shell/screen.h"
#include "state/numbers.h"
#include "state/parts.h"

namespace dollvane::home {
namespace {

using display::Box;
using display::Clip;
using display::Point;

constexpr int kSteps = 10;
const Numbered<double, kSteps> kScales = {1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3, 3.25, 3.5};
const Numbered<double, kSteps> kHeights = {900, 850, 800, 750, 700, 650, 600, 550, 520, 490};

constexpr double kCentreX = 255;
/// How far the character rises to clear an open page.
constexpr double kPageLift = 175;
/// Brings the ground up with it, so that it does not stand in the sky.
constexpr Placement kLiftedBackground{-50, -290, 1.2};
constexpr Placement kAlone{kCentreX, 800, 2.7};

constexpr struct {
  const char* button;
  int HomeFields::*field;
  int step;
} kCameraButtons[] = {{"zoominbt", &HomeFields::zoom, 1},
                      {"zoomoutbt", &HomeFields::zoom, -1},
                      {"upbt", &HomeFields::ypos, 1},
                      {"downbt", &HomeFields::ypos, -1}};

void zoombtsx(GameState& game, const Clip& panel) {
  for (const auto& [button, field, step] : kCameraButtons) {
    if (!panel[button].underFinger()) continue;
    game.home.*field = stepped(game.home.*field, step, 1, kSteps);
    return updatezoom(game);
  }
}

void setUpZoomPanel(GameState& game, Clip& panel) {
  panel["zoombts"].onPress([&] { zoombtsx(game, panel); });
  panel["hidebt"].onRelease(enterViewMode, game, ViewMode::customizerHidden);
}

/// What a close-up keeps in view: the head, with the hat and all the hair, in the doll's own units.
constexpr std::string_view kHeadParts[] = {"char.head", "char.backhair"};
/// Between the head and the edges of its room.
constexpr double kRoomMargin = 12;

template <typename Names>
std::optional<Box> partsOnDoll(const Clip& doll, const Names& names) {
  std::optional<Box> parts;
  if (!doll.toStage().invertible()) return parts;
  for (const std::string_view name : names) {
    const Clip* part = doll.find(name);
    if (!part || !part->visible()) continue;
    const Box box = doll.toStage().inverse() * (part->toStage() * part->bounds());
    if (!box.empty()) parts = parts ? parts->with(box) : box;
  }
  return parts;
}

/// What a close-up shows too, as far as the room beside the head allows: the props held in the hands.
const std::vector<std::string>& heldParts() {
  static const std::vector<std::string> names = {"char." + std::string(partInfo(PartId::prop1).clips[0]),
                                                 "char." + std::string(partInfo(PartId::prop2).clips[0])};
  return names;
}

/// How far the doll may slide sideways to bring more of `shown` into the room, keeping the head whole inside it; all
/// on the stage.
double slideToShow(const Box& head, const Box& shown, const Box& room) {
  const Box both = head.with(shown);
  const double under = std::max(0.0, room.left - both.left) - std::max(0.0, both.right - room.right);
  return std::clamp(under, std::min(0.0, room.left - head.left), std::max(0.0, room.right - head.right));
}

/// The screen left of the panel, and left of the controls that stand beside it.
Box roomBesidePage(const display::Stage& stage) {
  Box room = stage.visibleArea();
  const Clip& panel = stage["custx"];
  const auto leftOf = [](const Clip& clip) { return (clip.toStage() * clip.bounds()).left; };
  room.right = leftOf(panel["backing"]);
  for (const char* name : {"undox", "slotx", "zoomx", "colx5", "colx6"}) {
    if (const Clip* control = panel.find(name); control && control->shown()) {
      room.right = std::min(room.right, leftOf(*control));
    }
  }
  return room.grown(-kRoomMargin);
}

/// Stands the head in the middle of the room, at the page's size or smaller if it does not fit there, and lets the
/// zoom panel step on from that: the zoom about the head, the height by the distances of the steps. A held prop that
/// reaches out of the room draws the head aside, as far as it stays whole, never smaller.
bool frameHead(GameState& game) {
  const HomeFields& home = game.home;
  Clip& doll = game.stage["char"];
  const std::optional<Box> head = partsOnDoll(doll, kHeadParts);
  const Box room = roomBesidePage(game.stage);
  if (!head || room.empty() || !kScales.has(home.closeupzoom) || !kHeights.has(home.closeupypos)) return false;

  const double fit = std::min(room.width() / head->width(), room.height() / head->height());
  const double aimed = std::min(kScales[home.closeupzoom] * home.scaleplus, fit);
  const double scale = aimed * home.zoomin / kScales[home.closeupzoom];
  const Point centre = head->centre();
  const double lift = home.yposin - kHeights[home.closeupypos];
  Placement framed{room.centre().x - centre.x * scale, room.centre().y - centre.y * scale + lift, scale};
  const auto onStage = [&framed](const Box& box) {
    return Box{framed.x + box.left * framed.scale, framed.y + box.top * framed.scale,
               framed.x + box.right * framed.scale, framed.y + box.bottom * framed.scale};
  };
  if (const std::optional<Box> held = partsOnDoll(doll, heldParts())) {
    framed.x += slideToShow(onStage(*head), onStage(*held), room);
  }
  framed.applyTo(doll);
  return true;
}

void showCharacterAlone(GameState& game) {
  shell::raiseQuality(game);
  game.stage["holdblocker"].gotoAndStop(shell::kPopupOpen);
  kAlone.applyTo(game.stage["char"]);
  for (const char* name : {"botbarhome", "custx", "ui"}) game.stage[name].hide();
}

/// The editor uses the catcher too, and ends its own holds.
void holdblockerx(GameState& game) {
  if (game.home.hideui == ViewMode::normal) return;
  shell::applyQuality(game);
  game.stage["holdblocker"].gotoAndStop(shell::kPopupClosed);
  game.stage["custx"].show();
  if (game.home.hideui == ViewMode::allHidden) {
    game.stage["ui"].show();
    game.stage["botbarhome"].show();
  }
  game.home.hideui = ViewMode::normal;
  updatezoom(game);
}

}  // namespace

void addCameraScripts(GameState& game) {
  game.stage.scripts().add("zoomfeature", 1, setUpZoomPanel, game);
  game.stage.scripts().add("holdblocker", 1, [&game](Clip& catcher) { catcher.onRelease(holdblockerx, game); });
}

void enterViewMode(GameState& game, ViewMode mode) {
  game.home.hideui = mode;
  updatezoom(game);
}

void updatezoom(GameState& game) {
  HomeFields& home = game.home;
  if (kScales.has(home.zoom)) home.zoomin = kScales[home.zoom];
  if (kHeights.has(home.ypos)) home.yposin = kHeights[home.ypos];

  const double lift = game.editor.custpage == CustomizerPage::closed ? 0 : kPageLift;
  const bool closeUp = lift > 0 && home.closeup == Flag::on && frameHead(game);
  if (!closeUp) {
    const Placement framed{kCentreX + home.xplus, home.yposin - lift + home.yplus, home.zoomin * home.scaleplus};
    framed.applyTo(game.stage["char"]);
  }
  const bool abovePage = lift > 0 && game.account.layout == ScreenLayout::portrait && home.hideui == ViewMode::normal;
  (abovePage ? kLiftedBackground : Placement{}).applyTo(game.stage["bghome"]);
  if (const Clip* panel = game.stage.find("custx.zoomx")) {
    (*panel)["zoomx"].gotoAndStop(home.zoom);
    (*panel)["yposx"].gotoAndStop(home.ypos);
  }
  if (home.hideui != ViewMode::normal) showCharacterAlone(game);
}

}  // namespace dollvane::home
