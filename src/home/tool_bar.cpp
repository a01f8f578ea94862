/*
 * Shows the tool bar for the layout and connects its buttons to the customizer, the slots, the
 * pop-ups and the view mode. A button of the slot strip makes one of main slots 1 to 8 current and
 * draws its character at once.
 */
#include "home/tool_bar.h"

#include "community/community.h"
#include "display/stage.h"
#include "home/camera.h"
#include "home/home.h"
#include "home/home_scene.h"
#include "render/render.h"
#include "shell/popup.h"

namespace dollvane::home {
namespace {

constexpr int kStripLength = 8;

constexpr struct {
  const char* button;
  CustomizerPage page;
} kSections[] = {
    {"presetsbt", CustomizerPage::presets}, {"bodybt", CustomizerPage::body},    {"hairbt", CustomizerPage::hair1},
    {"facebt", CustomizerPage::face1},      {"headbt", CustomizerPage::head1},   {"upperbt", CustomizerPage::upper1},
    {"lowerbt", CustomizerPage::lower1},    {"extrabt", CustomizerPage::extra1}, {"profilebt", CustomizerPage::profile},
};

void openSection(GameState& game, CustomizerPage page) {
  game.editor.changeicon = game.editor.zoomonce = Flag::on;
  // `updatelayout2` reads `custpage` to decide whether the colour controls are placed, so the page
  // is set before it.
  game.editor.custpage = page;
  game.hooks.updatecustinfo(game);
  updatelayout2(game);
}

void slotbtx(GameState& game, int slot) {
  // The strip holds main slots only, so the kind is set too in case a storage slot was current.
  game.account.slotmain = SlotKind::main;
  game.account.slot = slot;
  redrawSlotStrip(game);
  maincharswitch(game);
}

void openPopup(GameState& game, const char* name) { game.stage[name].gotoAndStop(shell::kPopupOpen); }

}  // namespace

void setUpToolBar(GameState& game) {
  display::Clip& ui = game.stage["ui"];
  ui.gotoAndStop(static_cast<int>(game.account.layout));
  translate(game);

  for (int slot = 1; slot <= kStripLength; ++slot) ui.numbered("slotx", slot)["bt"].onPress(slotbtx, game, slot);
  for (const auto& [button, page] : kSections) ui[button].onPress(openSection, game, page);
  ui["cpanel2.slotsbt"].onPress(slotsbtx, game);
  ui["gemsbt.bt"].onPress(gemsbtx, game);
  ui["bgbt"].onPress(openPopup, game, "homebgs");
  ui["optionsbt"].onPress(openPopup, game, "optionsx");
  // On release, not on press: the view mode lasts until the next touch ends, and the touch that
  // opens it would otherwise end it.
  ui["viewbt.bt"].onRelease(enterViewMode, game, ViewMode::allHidden);
  ui["mailbt"].onPress(community::mailbtx, game);
  ui["fashionx.bt"].onPress(community::fashionbtx, game);
  ui["wenzatubex.bt"].onPress(community::wenzatubebtx, game);
}

void redrawSlotStrip(GameState& game) {
  game.render.openslots = SlotIconMode::homeStrip;
  render::updatesloticons(game);
}

}  // namespace dollvane::home
