#include "service/uploads.h"

#include <filesystem>

namespace dollvane::service {
namespace {

std::string fileIn(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder / "service.db";
}

}  // namespace

Uploads::Uploads(const std::string& folder) : database_(fileIn(folder)) {
  database_.run("PRAGMA synchronous = FULL");
  database_.run("CREATE TABLE IF NOT EXISTS characters (id TEXT PRIMARY KEY, code TEXT NOT NULL)");
}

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
