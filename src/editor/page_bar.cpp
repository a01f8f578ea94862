/*
 * Wires the bar around the pages: close, page arrows, section buttons and the slot button. The
 * handlers are attached by stage scripts when the "pageopen" and "customizer-slot" clips reach
 * frame 1. Moves between pages go through goTo, which asks for the page's camera and leaves the
 * drawing to showPage.
 */
#include "editor/page_bar.h"

#include "editor/panel.h"
#include "editor/touch_layer.h"
#include "home/home.h"
#include "records/current_character.h"
#include "render/render.h"
#include "state/numbers.h"

namespace dollvane::editor {
namespace {

using enum CustomizerPage;

// A section of several pages opens at its first.
constexpr std::pair<const char*, CustomizerPage> kSections[] = {
    {"presetsbt", presets}, {"bodybt", body},    {"hairbt", hair1},   {"facebt", face1},     {"otherbt", head1},
    {"upperbt", upper1},    {"lowerbt", lower1}, {"extrabt", extra1}, {"profilebt", profile}};

void closebtz(GameState& game) {
  // Has to run while custpage still names the open page, since that decides whether the pose is
  // stored too. The read below then brings back the edits instead of dropping them.
  storeEdits(game);
  render::requestFullRedraw(game);
  game.render.defaultpose = Flag::off;
  records::readCurrentSlot(game);
  render::updatechar(game);
  game.editor.custpage = closed;
  home::updatelayout(game);
  home::checkshowad(game);
  updatecustinfo(game);
}

void slotbtx(GameState& game) {
  records::saveplayerstring(game);
  home::openSlots(game);
}

void goTo(GameState& game, CustomizerPage page) {
  // Makes drawPage take the new page's camera steps; updatecustinfo aims the camera by them and
  // clears the flag.
  game.editor.zoomonce = Flag::on;
  showPage(game, page);
}

void turnPage(GameState& game, int by) {
  // The asset pages share a frame, so no set-up takes the snapshot between two of them.
  saveundostring(game);
  const int page = static_cast<int>(game.editor.custpage);
  goTo(game, CustomizerPage{stepped(page, by, static_cast<int>(presets), static_cast<int>(profile))});
}

void openSection(GameState& game, CustomizerPage page) {
  records::saveplayerstring(game);
  goTo(game, page);
}

void setUpPageBar(GameState& game, display::Clip& bar) {
  bar["closebt"].onPress(closebtz, game);
  bar["leftbt"].onPress(turnPage, game, -1);
  bar["rightbt"].onPress(turnPage, game, +1);
  TouchLayer sections(bar, "botbts");
  for (const auto& [button, page] : kSections) sections.add(button, openSection, game, page);
}

void setUpSlotButton(GameState& game, display::Clip& slot) { slot["bt"].onPress(slotbtx, game); }

}  // namespace

void addPageBarScripts(GameState& game) {
  game.stage.scripts().add("pageopen", 1, setUpPageBar, game);
  game.stage.scripts().add("customizer-slot", 1, setUpSlotButton, game);
}

}  // namespace dollvane::editor
