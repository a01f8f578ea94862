#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/character_fields.h"

namespace dollvane::colour {

/// One colour that the player can edit, and its button on the colour page.
struct ColourSlot {
  int number = 0;
  std::string_view label;
  /// Every field that a chosen colour goes into. The first holds the slot's own colour.
  std::vector<const CharacterField*> fields;
  /// The parts whose opacity the stepper edits: it steps the first one's, and the others take the same.
  std::vector<PartId> opacities;

  const std::string& colourIn(const Character& character) const { return fields.front()->text(character); }
};

/// The slots that share a colour page, in the order of its role buttons.
struct ColourGroup {
  std::string_view title;
  std::vector<ColourSlot> roles;

  /// Counted from 1; 0 for a slot of another group.
  int roleOf(int slot) const;
};

/// These give null for a number that is no slot.
const ColourGroup* findGroup(int slot);
const ColourSlot* findSlot(int slot);

/// Writes a colour text into every field of a slot.
void colorchange(Character& character, int slot, const std::string& hexc);

}  // namespace dollvane::colour
