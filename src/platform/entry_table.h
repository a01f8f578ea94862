#pragma once

#include <string>
#include <string_view>

namespace dollvane::platform {

class Database;

// The store is one table, `entries`: a text to a key, and a sum of the two. SQLite checks its own pages but not what
// they hold, so the sum is what shows a changed byte inside a text.

inline constexpr char kCreateEntries[] =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL, sum TEXT)";

std::string sumOf(std::string_view key, std::string_view value);

/// Whether the table has its column of sums, which a store written before sums were kept lacks. Where the answer
/// cannot be read, it is taken to be yes.
bool hasSums(Database& database);

/// A row without a sum was written before sums were kept; it is taken as it is.
bool soundEntry(std::string_view key, std::string_view value, std::string_view sum);

}  // namespace dollvane::platform
