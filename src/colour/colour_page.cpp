#include "colour/character_colour.h"
#include "colour/colour.h"
#include "colour/palette.h"
#include "colour/picker.h"
#include "colour/slots.h"
#include "display/stage.h"
#include "editor/editor.h"
#include "home/home.h"
#include "records/current_character.h"
#include "render/render.h"

namespace dollvane::colour {
namespace {

using display::Clip;

constexpr int kRoleButtonCount = 6;

Picker pickerOf(GameState& game) {
  return {game, game.stage["custx.mcmain"], [&game](const std::string& hexc) { applyToCharacter(game, hexc); }};
}

/// The sliders write back what they load, so a slot that drives several fields gives them all the first one's colour.
void startcol(GameState& game) {
  const ColourSlot* slot = findSlot(game.colour.choosecolor);
  pickerOf(game).changehexcol(slot ? slot->colourIn(game.character) : "");
}

/// Shows the opacity stepper and its value, if the slot has an opacity.
void coloralpha(GameState& game) {
  const ColourSlot* slot = findSlot(game.colour.choosecolor);
  Clip& stepper = game.stage["custx.opacx"];
  stepper.setVisible(slot && !slot->opacities.empty());
  if (!stepper.visible()) return;
  stepper["numx"].setText(std::to_string(game.character[slot->opacities.front()].alpha * 100LL / kOpaque) + "%");
}

/// Sets the title, the role buttons and the opacity stepper for the slot in `choosecolor`.
void loadcolor(GameState& game) {
  Clip& page = game.stage["custx"];
  const ColourSlot* slot = findSlot(game.colour.choosecolor);
  coloralpha(game);
  if (!slot) return;

  const ColourGroup& group = *findGroup(slot->number);
  page["ui.namex"].setText(std::string(group.title));
  page["selectx"].setPosition(page.numbered("colx", group.roleOf(slot->number)).position());
  for (int role = 1; role <= kRoleButtonCount; ++role) {
    Clip& button = page.numbered("colx", role);
    button.setVisible(role <= std::ssize(group.roles));
    if (button.visible()) button["namex"].setText(std::string(group.roles[role - 1].label));
  }
}

void colbtx(GameState& game, int role) {
  const ColourGroup* group = findGroup(game.colour.choosecolor);
  if (!group || role > std::ssize(group->roles)) return;
  game.colour.choosecolor = group->roles[role - 1].number;
  game.colour.checkcolor = 0;
  if (game.colour.colorpage == ColourView::picker) startcol(game);
  loadcolor(game);
  for (int other = 1; other <= kRoleButtonCount; ++other) {
    game.stage["custx"].numbered("colx", other)["bt"].setVisible(other != role);
  }
}

void sliderbtx(GameState& game) {
  game.stage["custx"].gotoAndStop(game.colour.colorpage == ColourView::picker ? "colors2" : "colors");
}

void changealphaall(Character& character, const ColourSlot& slot) {
  for (const PartId part : slot.opacities) character[part].alpha = character[slot.opacities.front()].alpha;
}

void stepOpacity(GameState& game, int by) {
  const ColourSlot& slot = *findSlot(game.colour.choosecolor);
  const PartInfo& part = partInfo(slot.opacities.front());
  const editor::Step step{&game.character[part.id].alpha, by, 0, kOpaque};
  editor::changego(game, std::string(part.stem) + "alpha", {step}, [&game, &slot] {
    changealphaall(game.character, slot);
    coloralpha(game);
  });
}

void colorbackbtx(GameState& game) {
  records::saveplayerstring(game);
  // The two shades that stand for many parts leave them all with one opacity, stepped or not.
  const int slot = game.colour.choosecolor;
  if (slot == kAllHairSlot + 2 || slot == kColourAllSlot + 2) changealphaall(game.character, *findSlot(slot));
  render::requestFullRedraw(game);
  game.editor.changeicon = Flag::on;
  editor::showPage(game, game.editor.oldcustpage);
  render::updatechar(game);
}

/// The page always opens on this view, so it also readies the controls that both views share.
void setUpPickerView(GameState& game, Clip& page) {
  game.colour.colorpage = ColourView::picker;
  game.render.onlycolor = Flag::on;
  home::updatelayout2(game);

  page["sliderx.bt"].onRelease(sliderbtx, game);
  page["opacx.leftbt"].onPress(stepOpacity, game, -1);
  page["opacx.rightbt"].onPress(stepOpacity, game, +1);
  page["colorbackbt"].onPress(colorbackbtx, game);
  for (int role = 1; role <= kRoleButtonCount; ++role) page.numbered("colx", role)["bt"].onPress(colbtx, game, role);

  loadcolor(game);
  pickerOf(game).setUp();
  startcol(game);
}

void setUpPaletteView(GameState& game, Clip& page) {
  game.colour.colorpage = ColourView::palette;
  setUpPalette(game, page);
}

}  // namespace

void install(GameState& game) {
  game.stage.scripts().add("customizer", "colors", setUpPickerView, game);
  game.stage.scripts().add("customizer", "colors2", setUpPaletteView, game);
}

}  // namespace dollvane::colour
