/*
 * Splices a built-in character's record into raw input, and applies line edits to the fields of a
 * record. The edits run in order, each on the result of those before it.
 */
#include "fuzz/input.h"

#include "platform/folders.h"
#include "records/built_in.h"
#include "state/numbers.h"
#include "state/text.h"

namespace dollvane::fuzz {
namespace {

constexpr int kMostRecords = 100;

// The modulo keeps any number inside the record: of 10 fields, 12 means field 2. The count must
// not be zero.
std::size_t placeAmong(std::size_t count, std::string_view number) {
  return static_cast<unsigned>(toWhole(number)) % count;
}

}  // namespace

const std::string& soundRecord() {
  static const std::string art = platform::artFolder();
  return records::builtInCharacter(art, records::builtInTable(art, "main").front().name);
}

std::string withRecords(std::string_view input) {
  std::string text;
  int records = 0;
  for (const char c : input) {
    if (c == '@' && ++records <= kMostRecords) {
      text += soundRecord();
    } else {
      text += c;
    }
  }
  return text;
}

std::string edited(std::string_view record, std::string_view edits) {
  auto fields = split(record, kBar);
  for (const std::string_view line : split(edits, "\n")) {
    // An edit of "0" leaves no fields, and the later edits are then skipped, as there is nothing
    // to wrap around.
    if (line.empty() || line.starts_with('#') || fields.empty()) continue;
    const std::size_t blank = line.find(' ');
    const auto ends = split(line.substr(0, blank), "-");
    const std::size_t first = placeAmong(fields.size(), ends.front());
    const std::size_t last = placeAmong(fields.size(), ends.back());
    if (blank == line.npos) {
      fields.resize(first);
    } else {
      // Both ends wrap separately, so of 10 fields 8-12 becomes 8 to 2, and nothing changes.
      for (std::size_t place = first; place <= last; ++place) fields[place] = line.substr(blank + 1);
    }
  }
  std::string text;
  for (const std::string_view field : fields) text.append(field).append(kBar);
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace dollvane::fuzz
