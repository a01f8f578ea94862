/*
 * Looks up the character text of a catalogue unit and shows units large or on a card. Both views
 * go through showUnit(), which briefly puts the unit's number in the account's slot, where
 * pickunitgo() expects it.
 */
#include "wenza/catalogue.h"

#include <utility>

#include "records/built_in.h"
#include "records/current_character.h"
#include "render/render.h"
#include "wenza/tiers.h"

namespace dollvane::wenza {
namespace {

constexpr const char* kPlaceholder = "string";

// Searches from the highest tier down, so the unit must not lie below the lowest tier's firstUnit.
int tierOf(int unit) {
  int tier = kTierCount;
  while (unit < kTiers[tier].firstUnit) --tier;
  return tier;
}

void showUnit(GameState& game, int unit, RigKind kind) {
  const int slot = std::exchange(game.account.slot, unit);
  game.records.chartype = CharacterSource::catalogueUnit;
  records::getplayerstring(game);
  game.account.slot = slot;
  game.records.chartype = CharacterSource::currentSlot;

  render::requestFullRedraw(game, kind);
  render::updatechar(game);
}

}  // namespace

void pickunitgo(GameState& game) {
  const int unit = game.account.slot;
  if (!game.wenza.unitx.has(unit)) return;
  const std::string& art = records::artFolder(game);
  const int tier = tierOf(unit);
  const auto& rows = records::builtInSections(art, "units").at(tier - 1).rows;
  const int index = unit - kTiers[tier].firstUnit;
  // In a tier that starts at 101, unit 103 has index 2, the third row; a unit past the rows gets
  // the placeholder.
  game.wenza.udata = index < std::ssize(rows) ? records::builtInCharacter(art, rows[index].name) : kPlaceholder;
}

void showUnitLarge(GameState& game, int unit) {
  game.wenza.unitstype = UnitView::large;
  if (game.account.lag == QualityMode::normal) game.render.playani = Flag::on;
  showUnit(game, unit, RigKind::fullBody);
}

void showUnitOnCard(GameState& game, int unit, int card, RigKind kind) {
  game.wenza.unitstype = UnitView::card;
  game.render.ii = card;
  showUnit(game, unit, kind);
}

}  // namespace dollvane::wenza
