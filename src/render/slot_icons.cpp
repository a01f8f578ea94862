/*
 * Draws characters' icons on slot buttons, one at a time or a whole row. The mode in `openslots`
 * picks the buttons, and the drawing takes its character from `game.character`. To fill a row,
 * `updatesloticons` moves `account.slot` itself through the row, has each slot read and draws it,
 * then puts the old slot back and reads that one again. The slot number is thus shared state while
 * the loop runs, and the marker can be placed only after it is restored.
 */
#include "render/slot_icons.h"

#include "display/stage.h"
#include "records/current_character.h"
#include "render/layers.h"
#include "render/render.h"
#include "state/numbers.h"

namespace dollvane::render {
namespace {

using display::Clip;

/// A row of slot buttons, and the run of slots that it shows.
struct Row {
  std::string_view panel;
  std::string_view buttons;
  std::string_view marker;
  SlotKind kind;
  int first;
  int count;

  bool shows(int slot) const { return slot >= first && slot < first + count; }
  // Buttons are numbered from 1 in each row, whatever the first slot is: with `first` 9, slot 12
  // is on button 4.
  Clip& button(GameState& game, int slot) const { return game.stage[panel].numbered(buttons, slot - first + 1); }
};

std::optional<Row> rowOf(const GameState& game) {
  // Page 2 begins at slot 9; any other page number shows slots 1 to 8.
  const auto eightFrom = [](int page) { return page == 2 ? 9 : 1; };
  switch (game.render.openslots) {
    case SlotIconMode::homeStrip: return Row{"ui", "slotx", "selx", SlotKind::main, 1, 8};
    case SlotIconMode::panelMain:
      return Row{"slotsgo", "mainslot", "selx", SlotKind::main, eightFrom(game.home.studiopage), 8};
    case SlotIconMode::panelSaved:
      // Page 1 holds slots 1 to 20, page 2 holds 21 to 40.
      return Row{"slotsgo", "slotx", "selx2", SlotKind::storage, game.home.slotspage * 20 - 19, 20};
    case SlotIconMode::studioSlots:
      return Row{"scharui", "slotx", "selx", SlotKind::main, eightFrom(game.studio.studioslotshow), 8};
    default: return std::nullopt;
  }
}

void drawNamedButton(Clip& button, const Character& character) {
  button["namex"].setText(character.namex);
  drawSlotIcon(button["icon"], character);
}

// The marker is hidden and parked off the row unless the current slot is of this row's kind and on
// the page shown. The studio row leaves it hidden.
void placeMarker(GameState& game, const Row& row) {
  constexpr display::Point kAway{-100, -100};
  Clip& marker = game.stage[row.panel][row.marker];
  const bool marked = game.render.openslots != SlotIconMode::studioSlots && game.account.slotmain == row.kind &&
                      row.shows(game.account.slot);
  marker.setVisible(marked);
  marker.setPosition(marked ? row.button(game, game.account.slot).position() : kAway);
}

}  // namespace

void drawSlotIcon(Clip& icon, const Character& character) {
  using enum PartId;
  const Character& c = character;
  const std::pair<const char*, const std::string&> tints[] = {
      {"skinc1", c.skincolx[1]},          {"skinc2", c.skincolx[3]},       {"eyebrowc1", c[eyebrow1].colx[2]},
      {"eyebrowc2", c[eyebrow2].colx[2]}, {"eyec1", c[eyeball1].colx[1]},  {"eyec2", c[eyeball1].colx[2]},
      {"eyec3", c[eyeball1].colx[3]},     {"eyec4", c[eyeshape1].colx[1]}, {"eye2c1", c[eyeball2].colx[1]},
      {"eye2c2", c[eyeball2].colx[2]},    {"eye2c3", c[eyeball2].colx[3]}, {"eye2c4", c[eyeshape2].colx[1]},
      {"mouthc1", c[mouth].colx[4]},      {"c6", c[hairlight1].colx[1]}};
  for (const auto& [layer, colour] : tints) icon[layer].setTint(colourFromHex(colour));
  icon["eyec3"].setAlpha(twentieths(c[eyeball1].alpha));
  icon["eye2c3"].setAlpha(twentieths(c[eyeball2].alpha));

  // The style is drawn as the rear hair would be.
  showItem(icon, partInfo(rearhair), c.iconx);
  colourLayers(icon, partInfo(rearhair), c);
  icon.setTint(colourFromHex(c.tintcolx), twentieths(c.tintcharx));
}

void updatesloticonsgo(GameState& game) {
  switch (game.render.openslots) {
    case SlotIconMode::customizerSlot: return drawNamedButton(game.stage["custx.slotx"], game.character);
    case SlotIconMode::featuredSlot: return drawSlotIcon(game.stage["fslotx.icon"], game.character);
    case SlotIconMode::collectionSlot: return drawSlotIcon(game.stage["gcollect.gslotx.icon"], game.character);
    default:
      const auto row = rowOf(game);
      // A current slot on another page has no button here, so nothing is drawn for it.
      if (row && row->shows(game.account.slot)) drawNamedButton(row->button(game, game.account.slot), game.character);
  }
}

void updatesloticons(GameState& game) {
  const int current = game.records.oldslot = game.account.slot;
  if (const auto row = rowOf(game)) {
    game.records.chartype = row->kind == SlotKind::main ? CharacterSource::mainSlot : CharacterSource::storageSlot;
    // The loop counts in `account.slot` because `updatesloticonsgo` finds its button by that
    // field.
    for (game.account.slot = row->first; row->shows(game.account.slot); ++game.account.slot) {
      records::getplayerstring(game);
      updatesloticonsgo(game);
    }
    // The loop ends one past the row, at 9 for slots 1 to 8, so the slot must be restored before
    // the reading and the marker, which both go by it.
    game.account.slot = current;
    records::readCurrentSlot(game);
    placeMarker(game, *row);
  } else if (game.render.openslots == SlotIconMode::customizerSlot) {
    records::readCurrentSlot(game);
    updatesloticonsgo(game);
  }
  // Done for modes without a row too, so the source does not stay on the main or storage slots.
  game.records.chartype = CharacterSource::currentSlot;
  requestFullRedraw(game);
}

}  // namespace dollvane::render
