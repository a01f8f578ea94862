/*
 * Turns the editor's state into what the panel shows. Openers of sub-pages set the fields that the
 * page will read, then call showPage, which switches custpage and hands over to updatecustinfo.
 * That draws the page or the closed panel, then serves two one-time requests, zoomonce and
 * changeicon, and clears them. Edits come in through redraw, or through keepWholeCharacter when
 * the whole character may have changed.
 */
#include "editor/panel.h"

#include "editor/pages.h"
#include "home/home.h"
#include "records/current_character.h"
#include "render/render.h"
#include "shell/notice.h"
#include "shell/sound.h"

namespace dollvane::editor {
namespace {

constexpr int kClosedFrame = 2;

void drawPageBar(GameState& game) {
  const CustomizerPage page = game.editor.custpage;
  display::Clip& bar = panel(game)["ui"];
  for (const char* name : {"arrowsx", "leftbt", "rightbt", "custbar", "pageon"}) bar[name].setVisible(isMainPage(page));
  bar["closebt"].gotoAndStop(isMainPage(page) ? 1 : 2);
  if (!isMainPage(page)) return;
  // The page's number is also the frame number in both clips, so their frames follow the order of
  // CustomizerPage.
  bar["pageon"].gotoAndStop(static_cast<int>(page));
  bar["custbar"].gotoAndStop(static_cast<int>(page));
}

void drawPage(GameState& game) {
  const CustomizerPage number = game.editor.custpage;
  const Page& page = pageInfo(number);
  const int layout = static_cast<int>(game.account.layout);

  // Only the colour page draws the character without its items, however it is left.
  if (number != CustomizerPage::colours) game.render.onlycolor = Flag::off;

  // Arriving from another frame runs the page's set-up, which therefore comes before its draw
  // below.
  panel(game).gotoAndStop(page.frame.label);
  panel(game)["backing"].gotoAndStop(layout);
  if (!page.title.empty()) setTitle(game, page.title);
  if (isMainPage(number)) {
    // Sub-pages do not overwrite this, so it still names the page to go back to after one has been
    // open.
    game.editor.oldcustpage = number;
    // Only a redraw that aims the camera takes the page's steps, so that the zoom panel always steps on from the
    // picture on show, whatever edits came in between.
    if (game.editor.zoomonce == Flag::on) {
      HomeFields& home = game.home;
      home.zoom = home.closeupzoom = page.cameras[layout].zoom;
      home.ypos = home.closeupypos = page.cameras[layout].ypos;
      home.closeup = flagIf(page.closeUp && game.account.layout != ScreenLayout::portrait);
    }
  }
  page.frame.draw(game);
  drawPageBar(game);
}

}  // namespace

// With the page closed there is no page to look up, so pageInfo is reached only on the open
// branch.
void updatecustinfo(GameState& game) {
  EditorFields& editor = game.editor;
  const bool open = editor.custpage != CustomizerPage::closed;
  game.stage["ui"].setVisible(!open);
  game.stage["botbarhome"].setVisible(!open);
  if (open) {
    drawPage(game);
  } else {
    panel(game).gotoAndStop(kClosedFrame);
  }

  // Comes after drawPage, which reads the flag to load the page's steps; clearing it earlier would
  // aim the camera with the old ones.
  if (editor.zoomonce == Flag::on) {
    home::updatezoom(game);
    editor.zoomonce = Flag::off;
  }
  if (open && editor.changeicon == Flag::on) {
    game.render.openslots = SlotIconMode::customizerSlot;
    render::updatesloticonsgo(game);
    editor.changeicon = Flag::off;
  }
}

void showPage(GameState& game, CustomizerPage page) {
  // Goes before the switch of custpage, by which endHold finds the marker of the page being left.
  endHold(game);
  game.editor.custpage = page;
  updatecustinfo(game);
}

void setTitle(GameState& game, std::string_view title) { panel(game)["ui.namex"].setText(std::string(title)); }

std::string outOf(int value, int most) { return std::to_string(value) + '/' + std::to_string(most); }

// Widened before the multiplication, so that a very large value cannot overflow an int.
std::string percentOf(int twentieths) { return std::to_string(std::int64_t{twentieths} * 5) + '%'; }

void notAvailableYet(GameState& game) {
  shell::showNotice(game, shell::Notice::notAvailableYet);
  shell::playsfx(game);
}

void setPasses(GameState& game, Flag docolor, Flag doskew) {
  game.render.docolor = docolor;
  game.render.doskew = doskew;
}

void redraw(GameState& game) {
  updatecustinfo(game);
  render::updatechar(game);
}

void keepWholeCharacter(GameState& game) {
  records::saveplayerstring(game);
  // Set before redraw, whose updatecustinfo redraws the slot's icon on this flag and clears it.
  game.editor.changeicon = Flag::on;
  render::requestFullRedraw(game);
  redraw(game);
  // A close-up is fitted to the head where the pose puts it, and Stand, an undo or a swap may have moved it.
  if (game.home.closeup == Flag::on) home::updatezoom(game);
}

void storeEdits(GameState& game) {
  records::saveplayerstring(game);
  if (game.editor.custpage == CustomizerPage::pose) records::saveposestring(game);
}

void openPicker(GameState& game, PartId part) {
  // The picker's set-up copies this into changex.
  game.editor.oldchangex = partInfo(part).stem;
  showPage(game, CustomizerPage::itemPicker);
}

void openAdjust(GameState& game, PartId part) {
  game.editor.adjustx = partInfo(part).stem;
  showPage(game, CustomizerPage::adjust);
}

void openColours(GameState& game, int colourSlot) {
  // A picker that opened the colours gets its part back from oldchangex when it is set up again.
  game.editor.changex.clear();
  game.colour.choosecolor = colourSlot;
  showPage(game, CustomizerPage::colours);
}

}  // namespace dollvane::editor
