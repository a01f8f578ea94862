#include "platform/salvage.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>

#include "platform/database.h"
#include "platform/entry_table.h"

namespace dollvane::platform {
namespace {

using RowId = std::int64_t;

RowId rowIdOf(std::string_view text) { return std::stoll(std::string(text)); }

/// Whether the rows after `after` can be reached, which they cannot while the way to them crosses a damaged page.
bool reachable(Database& database, RowId after) {
  try {
    database.run("SELECT rowid FROM entries NOT INDEXED WHERE rowid > CAST(? AS INTEGER) ORDER BY rowid LIMIT 1",
                 {std::to_string(after)});
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

/// The least row id from which the table can be read on, past the damage that stopped a scan after `after`: found by
/// steps that double until one lands past it, and then by halving. Distances from `after` are counted unsigned, since
/// `after` may be the least row id of all.
std::optional<RowId> pastTheDamage(Database& database, RowId after) {
  using Distance = std::uint64_t;
  const auto at = [after](Distance distance) { return static_cast<RowId>(static_cast<Distance>(after) + distance); };
  const Distance room = static_cast<Distance>(std::numeric_limits<RowId>::max()) - static_cast<Distance>(after);
  if (room == 0) return std::nullopt;
  Distance unreachable = 0;
  Distance step = 1;
  while (!reachable(database, at(unreachable + step))) {
    unreachable += step;
    if (step > (room - unreachable) / 2) return std::nullopt;
    step *= 2;
  }
  Distance past = unreachable + step;
  while (past - unreachable > 1) {
    const Distance middle = unreachable + (past - unreachable) / 2;
    (reachable(database, at(middle)) ? past : unreachable) = middle;
  }
  return at(past);
}

std::set<RowId> rowIds(Database& database) {
  std::set<RowId> rows;
  RowId after = std::numeric_limits<RowId>::min();
  for (;;) {
    try {
      database.run("SELECT rowid FROM entries NOT INDEXED WHERE rowid > CAST(? AS INTEGER) ORDER BY rowid",
                   {std::to_string(after)}, [&](Database::Row row) { rows.insert(after = rowIdOf(row[0])); });
      break;
    } catch (const DatabaseError&) {
      const std::optional<RowId> past = pastTheDamage(database, after);
      if (!past) break;
      after = *past;
    }
  }
  // The key index names rows of its own, also where the table's pages that lead to them are lost.
  try {
    database.run("SELECT rowid FROM entries INDEXED BY sqlite_autoindex_entries_1", {},
                 [&](Database::Row row) { rows.insert(rowIdOf(row[0])); });
  } catch (const DatabaseError&) {
  }
  return rows;
}

}  // namespace

std::map<std::string, std::string> salvage(const std::string& file) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  // SQLite makes an empty log for a file in its log's mode, and leaves it there.
  const std::string log = file + "-wal";
  const bool logged = fs::exists(log);
  try {
    Database database(file, Database::Access::toRead);
    // Keeps the index of the log in memory, so that nothing is made beside the file.
    database.run("PRAGMA locking_mode = EXCLUSIVE");
    const char* read = hasSums(database) ? "SELECT key, value, sum FROM entries WHERE rowid = CAST(? AS INTEGER)"
                                         : "SELECT key, value, '' FROM entries WHERE rowid = CAST(? AS INTEGER)";
    // Rows in the order they were written, so that where damage left two of a key the newer one counts.
    for (const RowId row : rowIds(database)) {
      try {
        database.run(read, {std::to_string(row)}, [&](Database::Row entry) {
          if (soundEntry(entry[0], entry[1], entry[2])) entries[std::string(entry[0])] = entry[1];
        });
      } catch (const DatabaseError&) {
      }
    }
  } catch (const DatabaseError&) {
  }
  std::error_code ignored;
  if (!logged) fs::remove(log, ignored);
  return entries;
}

}  // namespace dollvane::platform
