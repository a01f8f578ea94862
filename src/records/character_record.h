#pragma once

#include <string>
#include <string_view>

#include "state/character.h"
#include "state/groups/records.h"

namespace dollvane::records {

// A character record is the 1,037 fields of state/character_fields.h joined by bars, and a pose record 81 of them.
// No text is ever refused: a number that is missing or is no number reads as 0, a missing text as empty, and fields
// beyond the last are ignored.

inline constexpr int kPoseFieldCount = 81;

/// Copies into `character` the fields that the scope and the mode choose, and leaves the others.
void readCharacter(std::string_view record, Character& character, CopyScope scope = CopyScope::all,
                   CopyColourMode mode = CopyColourMode::shapesAndColours);
std::string writeCharacter(const Character& character);
/// Whether a text from outside has exactly a record's fields, and no broken bar that would split it in the store.
bool isWholeCharacter(std::string_view text);

/// Changes only the pose fields.
void readPose(std::string_view record, Character& character);
std::string writePose(const Character& character);
/// Whether the field at this place of a character record is in a pose record too.
bool isPoseField(int index);

}  // namespace dollvane::records
