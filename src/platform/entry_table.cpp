/*
 * Ties each stored value to its key by a checksum, so that a text changed in place, or moved to
 * another key, no longer matches.
 */
#include "platform/entry_table.h"

#include <cstdint>
#include <cstdio>

#include "platform/database.h"

namespace dollvane::platform {

std::string sumOf(std::string_view key, std::string_view value) {
  // 64-bit FNV-1a over the key, a byte that no key holds, and the value.
  std::uint64_t sum = 0xcbf29ce484222325;
  const auto add = [&sum](std::string_view bytes) {
    // Without the cast, a byte above 0x7f would be sign-extended where char is signed and give
    // another sum there.
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  };
  add(key);
  // The length is spelled out because a plain "\0" would make an empty view. The byte keeps "ab"
  // with "c" apart from "a" with "bc".
  add(std::string_view("\0", 1));
  add(value);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(sum));
  return text;
}

bool hasSums(Database& database) {
  bool found = true;
  try {
    database.run("SELECT count(*) FROM pragma_table_info('entries') WHERE name = 'sum'", {},
                 [&](Database::Row row) { found = row[0] != "0"; });
  } catch (const DatabaseError&) {
  }
  return found;
}

bool soundEntry(std::string_view key, std::string_view value, std::string_view sum) {
  return sum.empty() || sum == sumOf(key, value);
}

}  // namespace dollvane::platform
