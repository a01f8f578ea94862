/*
 * Carries a picked colour into the character, and from there to the role buttons and the drawing.
 * The character comes first because the buttons take their tints from it.
 */
#include "colour/character_colour.h"

#include "colour/slots.h"
#include "display/stage.h"
#include "render/render.h"
#include "state/numbers.h"

namespace dollvane::colour {

void colupdate(GameState& game) {
  const ColourGroup* group = findGroup(game.colour.choosecolor);
  if (!group) return;
  for (const ColourSlot& slot : group->roles) {
    display::Clip& button = game.stage["custx"].numbered("colx", group->roleOf(slot.number));
    button["colx"].setTint(colourFromHex(slot.colourIn(game.character)));
  }
}

void applyToCharacter(GameState& game, const std::string& hexc) {
  colorchange(game.character, game.colour.choosecolor, hexc);
  colupdate(game);
  // Both flags are set before `updatechar`, which is the call that redraws.
  game.render.docolor = Flag::on;
  game.render.doskew = Flag::off;
  render::updatechar(game);
}

}  // namespace dollvane::colour
