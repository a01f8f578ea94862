/*
 * Runs the panel in which the player picks, swaps or fills slots. `openSlots` notes the request
 * and opens the clip, whose frame script `setUpPanel` turns the request into a mode and wires the
 * buttons. A touch on a grid becomes a slot number for `chooseSlot`, which makes that slot current
 * and then acts by mode. Tab, page and slot changes go through `updateicons`, which redraws both
 * grids and the preview; at home the preview also reads, draws and stores the current slot.
 */
#include "home/slots_panel.h"

#include "display/stage.h"
#include "editor/editor.h"
#include "home/home.h"
#include "home/tool_bar.h"
#include "records/current_character.h"
#include "records/save_store.h"
#include "render/render.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "state/numbers.h"
#include "studio/studio.h"

namespace dollvane::home {
namespace {

using display::Clip;

/// One of the panel's two grids of slot buttons.
struct SlotGrid {
  SlotKind kind;
  const char* touchLayer;
  const char* buttons;
  int perPage;
  // Points to the field that holds the grid's page, so that shared code can number the slots of
  // either grid.
  int HomeFields::*page;
  SlotIconMode icons;
};
constexpr SlotGrid kMainGrid{SlotKind::main,          "mainblocker",          "mainslot", 8,
                             &HomeFields::studiopage, SlotIconMode::panelMain};
constexpr SlotGrid kStorageGrid{SlotKind::storage,      "sideblocker",           "slotx", 20,
                                &HomeFields::slotspage, SlotIconMode::panelSaved};

bool pageOpen(const GameState& game) { return shell::atHome(game) && game.editor.custpage != CustomizerPage::closed; }

void updateicons(GameState& game) {
  Clip& panel = game.stage["slotsgo"];
  for (const SlotGrid& grid : {kMainGrid, kStorageGrid}) {
    game.render.openslots = grid.icons;
    render::updatesloticons(game);
  }
  panel["studiobts"].gotoAndStop(game.home.studiopage);
  updateslotthumbail(game);

  // On page 3 `last` is 3 * 20 = 60, and the label reads "#41-60".
  const int last = game.home.slotspage * kStorageGrid.perPage;
  panel["slotspage.pagex"].setText("#" + std::to_string(last - kStorageGrid.perPage + 1) + "-" + std::to_string(last));
  if (!pageOpen(game)) return;
  game.editor.changeicon = Flag::on;
  game.hooks.updatecustinfo(game);
}

const char* descriptionOf(SlotPanelMode mode) {
  switch (mode) {
    case SlotPanelMode::browse: return "Additional Back-up Slots";
    case SlotPanelMode::storeFeatured: return "Select a slot for the Featured Character";
    case SlotPanelMode::storeUnit: return "Select a slot for the Wenza Character";
    default: return "Choose two characters to switch";
  }
}

void goswapmode(GameState& game, SlotPanelMode mode) {
  game.home.swapmode = mode;
  game.stage["slotsgo.descx"].setText(descriptionOf(mode));
  game.stage["slotsgo.swapx"].gotoAndStop(static_cast<int>(mode));
}

void swapbtx(GameState& game) {
  // Either swap mode goes back to browsing, which abandons a first pick already made.
  goswapmode(game, game.home.swapmode == SlotPanelMode::browse ? SlotPanelMode::swapFirst : SlotPanelMode::browse);
}

void showTab(GameState& game, int tab) {
  game.home.studiopage = tab;
  updateicons(game);
}

void turnPage(GameState& game, int step) {
  game.home.slotspage = stepped(game.home.slotspage, step, 1, pagesFor(kStorageSlotCount, kStorageGrid.perPage));
  updateicons(game);
}

// At home the view comes back and the strip is redrawn, which also sets `openslots` back from the
// panel's icon mode. Elsewhere only the request is cleared and the clip closed.
void closePanel(GameState& game) {
  if (shell::atHome(game)) {
    quickshow(game);
    redrawSlotStrip(game);
    records::saveplayerstring(game);
    if (pageOpen(game)) editor::saveundostring(game);
  }
  game.home.specialslot = SlotRequest::none;
  game.stage["slotsgo"].gotoAndStop(shell::kPopupClosed);
}

/// The records themselves are stored: away from home the working character may be anyone.
void swapWithFirst(GameState& game) {
  // `chooseSlot` has already made the second pick current, so the current record is one side of
  // the swap and the remembered first pick the other.
  records::currentSlotRecord(game).swap(records::slotRecord(game, game.home.pickmode1, game.home.pick1));
  records::saveSlots(game);
  updateicons(game);
}

void chooseSlot(GameState& game, SlotKind kind, int number) {
  HomeFields& home = game.home;
  game.account.slotmain = kind;
  game.records.oldslot = game.account.slot = number;
  updateicons(game);

  switch (home.swapmode) {
    case SlotPanelMode::browse: break;
    case SlotPanelMode::swapFirst:
      home.pickmode1 = kind;
      home.pick1 = number;
      home.swapmode = SlotPanelMode::swapSecond;
      break;
    case SlotPanelMode::swapSecond:
      swapWithFirst(game);
      home.swapmode = SlotPanelMode::swapFirst;
      break;
    case SlotPanelMode::storeFeatured:
    case SlotPanelMode::storeUnit:
      // The preview has just read the newcomer into the working character.
      records::saveplayerstring(game);
      // Set here because `closePanel` resets the icon mode only at home.
      game.render.openslots = SlotIconMode::homeStrip;
      return closePanel(game);
  }
  if (game.shell.mapx == SceneId::studio) studio::loadstudio(game);
}

void touchGrid(GameState& game, const SlotGrid& grid) {
  for (int button = 1; button <= grid.perPage; ++button) {
    if (!game.stage["slotsgo"].numbered(grid.buttons, button)["bt"].underFinger()) continue;
    // Buttons count from 1 on each page: button 3 on page 2 is slot 3 + 8 = 11 in the main grid,
    // and 3 + 20 = 23 in storage.
    return chooseSlot(game, grid.kind, button + (game.home.*grid.page - 1) * grid.perPage);
  }
}

SlotPanelMode modeFor(SlotRequest request) {
  switch (request) {
    case SlotRequest::storeFeatured: return SlotPanelMode::storeFeatured;
    case SlotRequest::storeUnit: return SlotPanelMode::storeUnit;
    default: return SlotPanelMode::browse;
  }
}

void setUpPanel(GameState& game, Clip& panel) {
  quickhide(game);
  // Must come before `updateicons`: at home that leads to `maincharswitch`, which clears
  // `specialslot`, and the mode would then come out as browse.
  goswapmode(game, modeFor(game.home.specialslot));
  for (const char* name : {"swapbt", "swapx"}) panel[name].setVisible(game.home.swapmode == SlotPanelMode::browse);
  updateicons(game);

  panel["closebt"].onPress(closePanel, game);
  panel["closebt2"].onPress(closePanel, game);
  panel["studiobts.mainbt"].onPress(showTab, game, 1);
  panel["studiobts.studiobt"].onPress(showTab, game, 2);
  panel["swapbt"].onPress(swapbtx, game);
  panel["slotspage.leftbt"].onPress(turnPage, game, -1);
  panel["slotspage.rightbt"].onPress(turnPage, game, 1);
  for (const SlotGrid& grid : {kMainGrid, kStorageGrid}) panel[grid.touchLayer].onPress(touchGrid, game, grid);
}

CharacterSource previewSource(SceneId scene) {
  switch (scene) {
    case SceneId::featured: return CharacterSource::featured;
    case SceneId::collection: return CharacterSource::drawnUnit;
    default: return CharacterSource::currentSlot;
  }
}

}  // namespace

void addSlotsPanelScripts(GameState& game) {
  game.stage.scripts().add("slotsopen", shell::kPopupOpen, setUpPanel, game);
}

void openSlots(GameState& game, SlotRequest request) {
  // Set before the clip opens, because `setUpPanel` reads it.
  game.home.specialslot = request;
  game.stage["slotsgo"].gotoAndStop(shell::kPopupOpen);
}

void slotsbtx(GameState& game) {
  // Slot 8 is on tab 1 and slot 9 on tab 2. A storage slot leaves the tab as it was.
  if (game.account.slotmain == SlotKind::main) game.home.studiopage = game.account.slot <= kMainGrid.perPage ? 1 : 2;
  openSlots(game);
}

void updateslotthumbail(GameState& game) {
  game.records.chartype = previewSource(game.shell.mapx);
  records::getplayerstring(game);
  const Clip& popup = game.stage[game.home.specialslot == SlotRequest::creatorLink ? "videolinkx" : "slotsgo"];
  popup["charpreview.namex"].setText(game.character.namex);

  render::requestFullRedraw(game, RigKind::bust);
  game.render.playani = Flag::off;
  // Raised for this one draw and lowered straight after, so that the draw in `maincharswitch`
  // below runs without it.
  game.render.loadthumbnail = Flag::on;
  render::updatechar(game);
  game.render.loadthumbnail = Flag::off;
  // The preview was drawn as a still bust, so at home the rig is drawn again with its animations.
  // This also clears `specialslot`, so the pop-up has to be chosen before it.
  if (shell::atHome(game)) maincharswitch(game);
}

}  // namespace dollvane::home
