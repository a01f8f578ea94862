/*
 * Prepares each visit to the home scene: leftover state is cleared, the current slot is read and
 * drawn, and the layout is applied. The order in `setUpHome` matters, since the reset closes the
 * customizer and only after that may `checkedit` open it again. `maincharswitch` repeats the read
 * and draw when the slot changes, and then stores the character.
 */
#include "home/home_scene.h"

#include "display/stage.h"
#include "home/adverts.h"
#include "home/background_panel.h"
#include "home/home.h"
#include "home/tutorial.h"
#include "records/current_character.h"
#include "render/render.h"
#include "shell/scenes.h"
#include "shell/screen.h"

namespace dollvane::home {
namespace {

/// Forgets what the last visit, or another scene, left half done.
void resetVisit(GameState& game) {
  game.home.slotspage = 1;
  game.home.specialslot = SlotRequest::none;

  game.render.openslots = SlotIconMode::homeStrip;
  game.render.ii = 0;
  game.render.loadthumbnail = Flag::off;

  EditorFields& editor = game.editor;
  editor.custpage = CustomizerPage::closed;
  editor.posetypepage = editor.itempage = editor.maxitempage = 1;
  editor.ipick = editor.itemxx = editor.maxmax = 0;
  editor.confirmgo = ConfirmRequest::applyPreset;
  editor.adjustx.clear();
  editor.changepreset = editor.changeicon = editor.zoomonce = Flag::off;
  game.colour.choosecolor = 0;
  game.colour.colorpage = ColourView::picker;

  CommunityFields& community = game.community;
  community.typeimportid = community.getexportid = community.typeofflinecode = community.importedcode = "";
  community.featstring = game.records.typeposecode = "";
  community.clickdb = FeedRequest::none;
  community.featpage = 1;
  game.shell.totalspace = 0;
}

// Makes the slot number and its kind agree before `drawCurrentCharacter` reads the slot. A number
// above `kMainSlotCount` can only mean a storage slot, and one outside 1 to `kStorageSlotCount`,
// such as 0, falls back to main slot 1.
void normaliseSlot(AccountFields& account) {
  if (account.slot > kMainSlotCount) account.slotmain = SlotKind::storage;
  if (account.slot >= 1 && account.slot <= kStorageSlotCount) return;
  account.slotmain = SlotKind::main;
  account.slot = 1;
}

void drawCurrentCharacter(GameState& game) {
  records::readCurrentSlot(game);
  render::requestFullRedraw(game);
  game.render.playani = Flag::on;
  render::updatechar(game);
}

void loadhome(GameState& game) {
  normaliseSlot(game.account);
  shell::applyQuality(game);
  render::getmaxclothes(game);
  drawCurrentCharacter(game);
  updatebg(game);
  offerTutorial(game);
  updatelayout(game);
}

// Acts once per request, as `goedit` is cleared at the end. It has to follow `loadhome`, whose
// `updatelayout` would otherwise move the character back from its place beside the page.
void checkedit(GameState& game) {
  if (game.studio.goedit == Flag::off) return;
  game.editor.custpage = CustomizerPage::pose;
  game.editor.zoomonce = Flag::on;
  game.hooks.updatecustinfo(game);
  updatelayout2(game);
  game.studio.goedit = Flag::off;
}

void setUpHome(GameState& game) {
  resetVisit(game);
  setUpAdverts(game);
  checkshowad(game);
  loadhome(game);
  checkedit(game);
}

void setViewVisible(GameState& game, bool visible) {
  if (!shell::atHome(game)) return;
  // The page picks the clip, so `custpage` must be the same when the view is shown again as when
  // it was hidden.
  game.stage[game.editor.custpage == CustomizerPage::closed ? "ui" : "custx"].setVisible(visible);
  game.stage["char"].setVisible(visible);
}

}  // namespace

void addHomeScripts(GameState& game) { shell::onScene(game, SceneId::home, setUpHome); }

void quickhide(GameState& game) { setViewVisible(game, false); }
void quickshow(GameState& game) { setViewVisible(game, true); }

void translate(GameState& game) {
  for (const char* labels : {"botbarhome.langx", "ui.cpanel1", "ui.cpanel2"}) {
    game.stage[labels].gotoAndStop(game.account.lang);
  }
}

void maincharswitch(GameState& game) {
  game.home.specialslot = SlotRequest::none;
  drawCurrentCharacter(game);
  records::saveplayerstring(game);
}

}  // namespace dollvane::home
