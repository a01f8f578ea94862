#pragma once

#include <string_view>
#include <vector>

#include "state/character_fields.h"

namespace dollvane::records {

/// Applies one `key value` line of a character or pose file (art/characters/README.md), and gives the fields that it
/// set. A mistake is thrown as a std::invalid_argument that says what is wrong.
std::vector<const CharacterField*> applyLine(Character& character, std::string_view key, std::string_view value);

}  // namespace dollvane::records
