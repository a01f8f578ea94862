#pragma once

#include <string>
#include <string_view>

namespace dollvane::fuzz {

// Random bytes hardly ever make a record of a thousand fields, and would be unreadable as a test. So an input only
// says how it differs from a sound one.

/// A built-in character who wears something.
const std::string& soundRecord();

/// `input` with the sound record in place of each "@", up to a hundred of them.
std::string withRecords(std::string_view input);

/// `record` changed by each line of `edits`. "7 TEXT" makes TEXT field 7, "7-20 TEXT" does so for fields 7 to 20, and
/// "7" ends the record before field 7. Numbers wrap around, and a TEXT may hold separators.
std::string edited(std::string_view record, std::string_view edits);

}  // namespace dollvane::fuzz
