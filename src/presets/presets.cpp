/*
 * Serves presets to the record reader through a hook: the category and slot in the game state
 * choose a row of the presets table, and the record of the character named there goes into
 * `pdata`. The storage category bypasses the table and takes the player's own slot.
 */
#include "presets/presets.h"

#include "records/built_in.h"

namespace dollvane::presets {
namespace {

/// The places in each built-in category. Those beyond its characters are empty entries.
const Numbered<int, 12> kPlaces = {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 48, 32};

const records::TableSection& sectionOf(const GameState& game, int category) {
  return records::builtInSections(records::artFolder(game), "presets").at(category - 1);
}

void pickpresetgo(GameState& game) {
  const int category = game.editor.presettypepage;
  const int entry = game.account.slot;
  if (category == kStoragePresetCategory) {
    game.presets.pdata = game.records.slotstring[entry];
    return;
  }
  if (entry < 1 || entry > kPlaces[category]) return;

  const auto& rows = sectionOf(game, category).rows;
  // With 15 places and 9 rows, entry 9 is the last character, 10 to 15 clear `pdata`, and 16 has
  // already returned above, leaving it unchanged.
  const records::TableRow* row = entry <= std::ssize(rows) ? &rows[entry - 1] : nullptr;
  game.presets.pdata = row ? records::builtInCharacter(records::artFolder(game), row->name) : "";
  if (category == kLinkedPresetCategory) game.presets.plink = row ? row->rest : "";
}

}  // namespace

void install(GameState& game) { game.hooks.pickpresetgo = pickpresetgo; }

const std::string& categoryTitle(const GameState& game, int category) { return sectionOf(game, category).title; }

}  // namespace dollvane::presets
