#include "service/uploads.h"

#include <filesystem>
#include <map>

#include "platform/file_recovery.h"
#include "platform/salvage_pages.h"

namespace dollvane::service {
namespace {

namespace fs = std::filesystem;
using platform::Database;

constexpr char kCreate[] = "CREATE TABLE IF NOT EXISTS characters (id TEXT PRIMARY KEY, code TEXT NOT NULL)";
constexpr char kFile[] = "service.db";
constexpr char kKeptCopy[] = "service.kept.db";
constexpr int kSetAsideKept = 3;

Database opened(const std::string& file) {
  Database database(file);
  database.checkSound();
  database.run("PRAGMA synchronous = FULL");
  database.run(kCreate);
  return database;
}

/// Every upload that the damaged `file` still gives, and those it lacks from the kept copy. An id holds one code, so
/// where damage left two rows of an id, the first one stands.
void recover(const std::string& file, const std::string& kept) {
  std::map<std::string, std::string> codes;
  for (const std::string& source : {file, kept}) {
    for (platform::PageRow& row : platform::rowsOnPages(source)) {
      if (row.texts[2].empty()) codes.try_emplace(std::move(row.texts[0]), std::move(row.texts[1]));
    }
  }
  platform::RecoveredTable table{.create = kCreate,
                                 .insert = "INSERT INTO characters VALUES (?, ?)",
                                 .select = "SELECT id, code FROM characters ORDER BY id",
                                 .rows = {}};
  for (auto& [id, code] : codes) table.rows.push_back({id, std::move(code)});
  platform::replaceByRecovered(file, platform::isThere(file) ? platform::setAsideName(file) : "", {table}, {});
}

/// The uploads, checked at each opening: a sound file is copied beside itself, and a damaged one, or anything else
/// in its place, is replaced by what it and the copy still give.
Database openOrRecover(const fs::path& folder) {
  fs::create_directories(folder);
  const std::string file = folder / kFile;
  const std::string kept = folder / kKeptCopy;
  platform::finishReplacement(file);
  for (const std::string& path : {file, kept}) platform::clearSetAside(path, kSetAsideKept);
  if (platform::isFile(file) || !platform::isThere(file)) {
    try {
      Database database = opened(file);
      platform::keepCopy(database, kept);
      return database;
    } catch (const platform::DatabaseError& error) {
      if (error.cause != platform::DatabaseError::Cause::Damaged) throw;
    }
  }
  recover(file, kept);
  return opened(file);
}

}  // namespace

Uploads::Uploads(const std::string& folder) : database_(openOrRecover(folder)) {}

bool Uploads::add(std::string_view id, std::string_view code) {
  database_.run("INSERT OR IGNORE INTO characters VALUES (?, ?)", {id, code});
  return find(id) == code;
}

std::optional<std::string> Uploads::find(std::string_view id) {
  std::optional<std::string> code;
  database_.run("SELECT code FROM characters WHERE id = ?", {id}, [&](platform::Database::Row row) { code = row[0]; });
  return code;
}

}  // namespace dollvane::service
