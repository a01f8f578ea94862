// Size, head shape, skin, shadow, ears, tint, and the way to colouring every part at once.
#include "colour/colour.h"
#include "editor/confirmation.h"
#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/stepper.h"
#include "editor/thumbnail.h"
#include "editor/touch_layer.h"
#include "state/numbers.h"

namespace dollvane::editor {
namespace {

/// A part with a card of its own. The card and its buttons are named after the part's stem.
struct Card {
  PartId part;
  int marker;  ///< That of its left arrow.
  const char* pickButton;
  const char* swatches;
  const char* swatchButton;  ///< Numbered, unless there is only one.
};

constexpr Card kCards[] = {
    {PartId::headshape, 7, "headshapeitembt", "skintonex", "skintonex.skincc"},
    {PartId::shadow, 9, "shadowbt", "shadowx", "shadowcolorbt"},
    {PartId::ear1, 11, "ear1itembt", "ear1color", "ear1color.cbt"},
    {PartId::ear2, 13, "ear2itembt", "ear2color", "ear2color.cbt"},
};

constexpr int kColourAllCount = 4;

// Keeps the number in `ipick`, which the action reads once the player has agreed: number 3 opens
// the slot two after kColourAllSlot.
void colourAll(GameState& game, int number) {
  game.editor.ipick = number;
  confirmThen(game, ConfirmRequest::colourAll,
              [&game] { openColours(game, colour::kColourAllSlot + game.editor.ipick - 1); });
}

// Wires a card's arrows, picker, adjusting and swatches by names from the part's stem and the
// table. The arrows keep a reference to the card, so it must outlive them, as the entries of
// kCards do.
void addCard(TouchLayer& buttons, GameState& game, const Card& card) {
  const std::string stem(partInfo(card.part).stem);
  addArrows(buttons, stem, card.marker, game, [&game, &card](int by) { stepItem(game, card.part, by); });
  buttons.add(card.pickButton, openPicker, game, card.part);
  buttons.add(stem + "adjustbt", openAdjust, game, card.part);
  const int count = swatchCount(card.part);
  for (int number = 1; number <= count; ++number) {
    // A lone swatch's button has no number, so the table's name is used as it is.
    buttons.add(card.swatchButton + (count > 1 ? std::to_string(number) : ""), openColours, game,
                colour::colourSlotOf(card.part, number));
  }
}

}  // namespace

void setUpBodyPage(GameState& game) {
  TouchLayer buttons(panel(game), "touchbodybt");
  for (int number = 1; number <= kColourAllCount; ++number) {
    buttons.add("allcolbt" + std::to_string(number), colourAll, game, number);
  }
  for (const char* name : {"randomizebt", "colorsleftbt", "colorsrightbt"}) buttons.add(name, notAvailableYet, game);
  for (const Card& card : kCards) addCard(buttons, game, card);

  // The height arrows set the width as well: `heightxx` copies `heightyx` after each step. A step
  // up from maxheight starts again at 1, for both.
  addArrows(buttons, "height", 1, game, [&game](int by) {
    setPasses(game, Flag::off, Flag::off);
    changego(game, "heighty", {{&game.character.heightyx, by, 1, game.limits.maxheight, {&game.character.heightxx}}});
  });
  // Despite their name, these arrows change the width.
  addArrows(buttons, "heighty", 3, game, [&game](int by) {
    setPasses(game, Flag::off, Flag::off);
    // No copies here, so the width moves alone, until the next step in height makes them equal
    // again.
    changego(game, "heightx", {{&game.character.heightxx, by, 1, game.limits.maxheight}});
  });
  addArrows(buttons, "tint", 5, game, [&game](int by) {
    setPasses(game, Flag::on, Flag::off);
    // The range starts at 0 and not at 1 as for the size, and a step down from 0 starts again at
    // kOpaque.
    changego(game, "tintchar", {{&game.character.tintcharx, by, 0, kOpaque}});
  });
  buttons.add("tintcolorbt", openColours, game, colour::kTintSlot);
}

void drawBodyPage(GameState& game) {
  display::Clip& page = panel(game);
  const Character& character = game.character;
  for (const Card& card : kCards) {
    const PartInfo& info = partInfo(card.part);
    const int item = character[card.part].x;
    display::Clip& clip = page[std::string(info.stem) + 'x'];
    clip["numx"].setText(outOf(item, game.limits.maxItem(info.family)));
    drawThumbnail(clip["thumb"], character, card.part, item);
    drawSwatches(page[card.swatches], character, card.part);
  }
  // This box takes its colours from the rear hair, though no card on the page is for that part.
  drawSwatches(page["bodycolbox"], character, PartId::rearhair);

  const int most = game.limits.maxheight;
  // The width comes first and the height second, both out of the same maximum.
  page["heightx.numx"].setText(outOf(character.heightxx, most) + "•" + outOf(character.heightyx, most));
  page["tintcolorx.c1"].setTint(colourFromHex(character.tintcolx));
  page["tintcolorx.numx"].setText(percentOf(character.tintcharx));
}

}  // namespace dollvane::editor
