/*
 * Lends the shared picker to the home and studio backgrounds: the slot number picks the string
 * that the picker loads and then overwrites on every change.
 */
#include "colour/colour.h"
#include "colour/picker.h"
#include "display/stage.h"
#include "shell/popup.h"

namespace dollvane::colour {
namespace {

std::string& backgroundColour(GameState& game, int slot) {
  // Both lists count from 1: slot 4 is `scol[1]`, and slot 3 is `bgcol[3]`.
  if (slot >= kStudioBackgroundSlot) return game.studio.scol[slot - kStudioBackgroundSlot + 1];
  return game.account.bgcol[slot - kHomeBackgroundSlot + 1];
}

}  // namespace

void openBackgroundPicker(GameState& game, int slot, display::Clip& panel, void (*refresh)(GameState&)) {
  game.colour.choosecolor = slot;
  display::Clip& popup = game.stage["colorbox"];
  popup.gotoAndStop(shell::kPopupOpen);
  panel.hide();
  popup["closebt"].onPress([&popup, &panel] {
    popup.gotoAndStop(shell::kPopupClosed);
    panel.show();
  });

  const Picker picker(game, popup["mcmain"], [&game, slot, refresh](const std::string& hexc) {
    backgroundColour(game, slot) = hexc;
    refresh(game);
  });
  picker.setUp();
  // Loading a colour also applies it, which is what makes `refresh` run at once.
  picker.changehexcol(backgroundColour(game, slot));
}

}  // namespace dollvane::colour
