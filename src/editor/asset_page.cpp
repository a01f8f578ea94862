// The thirteen pages of hair, face, headwear, clothes and extras: six slots each, a part to a slot.
#include "colour/colour.h"
#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/part_swap.h"
#include "editor/stepper.h"
#include "editor/thumbnail.h"
#include "editor/touch_layer.h"
#include "editor/wardrobe.h"
#include "state/numbers.h"

namespace dollvane::editor {
namespace {

constexpr int kSlotCount = 6;
constexpr int kSwatchCount = 4;
constexpr int kAllHairSwatchCount = 6;

/// A page with fewer than six parts leaves its first slots empty.
const WardrobeRow* rowIn(const GameState& game, int slot) {
  const auto rows = wardrobeOf(game.editor.custpage);
  // With four parts, slots 1 and 2 give -2 and -1 and stay empty, and slot 3 gives 0, the first
  // row.
  const int index = slot - 1 - (kSlotCount - static_cast<int>(rows.size()));
  return index < 0 ? nullptr : &rows[index];
}

// The slot must hold a part, as rowIn is null for an empty one. `changex2` is written either way,
// so that a follower from an earlier pick does not linger.
void pickItem(GameState& game, int slot) {
  const PartId part = rowIn(game, slot)->part;
  const auto follower = followerOf(part);
  game.editor.changex2 = follower ? partInfo(*follower).stem : "";
  openPicker(game, part);
}

void adjustItem(GameState& game, int slot) { openAdjust(game, rowIn(game, slot)->part); }

void colourItem(GameState& game, int slot, int swatch) {
  openColours(game, colour::colourSlotOf(rowIn(game, slot)->part, swatch));
}

// Sets the visibility before the early return, so a card hidden on one page comes back on a page
// that fills its slot.
void drawSlot(GameState& game, int slot) {
  display::Clip& card = panel(game).numbered("asset", slot);
  display::Clip& swatches = panel(game).numbered("colpick", slot);
  const WardrobeRow* row = rowIn(game, slot);
  card.setVisible(row != nullptr);
  swatches.setVisible(row != nullptr);
  if (!row) return;

  const PartInfo& info = partInfo(row->part);
  const int item = game.character[info.id].x;
  // Parts with a placement use the first frame and the rest the second.
  card.gotoAndStop(info.hasPlacement() ? 1 : 2);
  card["numx"].setText(std::to_string(item));
  card["maxnumx"].setText('/' + std::to_string(game.limits.maxItem(info.family)));
  drawThumbnail(card["thumb"], game.character, info.id, item);
  drawSwatches(swatches, game.character, info.id);
}

// The fifth swatch is the first colour of hairlight1, so the rear hair's fifth colour comes sixth.
void drawAllHairColours(display::Clip& strip, const Character& character) {
  const auto& hair = character[PartId::rearhair].colx;
  int number = 0;
  for (const std::string& colour :
       {hair[1], hair[2], hair[3], hair[4], character[PartId::hairlight1].colx[1], hair[5]}) {
    strip.numbered("c", ++number).setTint(colourFromHex(colour));
  }
}

}  // namespace

// The buttons carry slot numbers rather than parts and look up the row when touched, so they
// follow `custpage`. Clearing `adjustx` leaves no part chosen for adjusting.
void setUpAssetPage(GameState& game) {
  game.editor.adjustx.clear();
  TouchLayer buttons(panel(game), "touchassetbt");
  for (int swatch = 1; swatch <= kAllHairSwatchCount; ++swatch) {
    buttons.add("allhaircolors.cc" + std::to_string(swatch), openColours, game, colour::kAllHairSlot + swatch - 1);
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::string card = "asset" + std::to_string(slot);
    buttons.add(card + ".adjustbt", adjustItem, game, slot);
    buttons.add(card + ".itembt", pickItem, game, slot);
    // Each slot takes two marker frames: slot 1 starts at 1 and slot 6 at 11.
    addArrows(buttons, card + '.', 2 * slot - 1, game,
              [&game, slot](int by) { stepItem(game, rowIn(game, slot)->part, by); });
    for (int swatch = 1; swatch <= kSwatchCount; ++swatch) {
      buttons.add("colpick" + std::to_string(slot) + ".cbt" + std::to_string(swatch), colourItem, game, slot, swatch);
    }
  }
}

void drawAssetPage(GameState& game) {
  const CustomizerPage page = game.editor.custpage;
  // hair1 gives frame 1, so the pages must follow it in CustomizerPage in the order of the frames.
  panel(game)["assetlang"].gotoAndStop(static_cast<int>(page) - static_cast<int>(CustomizerPage::hair1) + 1);
  for (int slot = 1; slot <= kSlotCount; ++slot) drawSlot(game, slot);

  display::Clip& strip = panel(game)["allhaircolors"];
  strip.setVisible(page == CustomizerPage::hair1);
  if (strip.visible()) drawAllHairColours(strip, game.character);
  checkswitch(game);
}

}  // namespace dollvane::editor
