#include "platform/sqlite_store.h"

#include <filesystem>
#include <map>

#include "platform/database.h"

namespace dollvane::platform {
namespace {

namespace fs = std::filesystem;
using Cause = DatabaseError::Cause;

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(const std::string& file) : database_(file) {
    // The lock is taken by the first statement that touches the file, and kept until it is closed.
    database_.run("PRAGMA locking_mode = EXCLUSIVE");
    database_.run("PRAGMA quick_check(1)", {}, [](Database::Row row) {
      if (row[0] != "ok") throw DatabaseError(Cause::Damaged, std::string(row[0]));
    });
    database_.run("PRAGMA journal_mode = WAL");
    database_.run("PRAGMA synchronous = FULL");
    database_.transact([&] {
      database_.run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
      database_.run("SELECT key, value FROM entries", {}, [&](Database::Row row) { written_.emplace(row[0], row[1]); });
    });
    database_.tidyOnClose();
  }

  std::optional<std::string> get(const std::string& key) const override {
    for (const Entries* entries : {&pending_, &written_}) {
      if (const auto entry = entries->find(key); entry != entries->end()) return entry->second;
    }
    return std::nullopt;
  }

  void set(const std::string& key, std::string value) override {
    const auto written = written_.find(key);
    if (written != written_.end() && written->second == value) {
      pending_.erase(key);
    } else {
      pending_[key] = std::move(value);
    }
  }

  WriteResult flush() override {
    if (pending_.empty()) return {};
    try {
      database_.transact([&] {
        for (const auto& [key, value] : pending_) database_.run("REPLACE INTO entries VALUES (?, ?)", {key, value});
      });
    } catch (const DatabaseError& error) {
      return {.written = false, .error = error.what()};
    }
    for (auto& [key, value] : pending_) written_[key] = std::move(value);
    pending_.clear();
    return {};
  }

 private:
  using Entries = std::map<std::string, std::string>;

  Database database_;
  Entries written_;
  Entries pending_;
};

void keepAside(const std::string& file) {
  std::string kept;
  int number = 0;
  do {
    kept = file + ".damaged-" + std::to_string(++number);
  } while (fs::exists(kept));
  // The log may hold the newest saves, so it goes with its file.
  if (fs::exists(file + "-wal")) fs::rename(file + "-wal", kept + "-wal");
  fs::rename(file, kept);
}

std::unique_ptr<Store> openOrReplace(const std::string& file) {
  try {
    return std::make_unique<SqliteStore>(file);
  } catch (const DatabaseError& error) {
    if (error.cause != Cause::Damaged) throw;
  }
  keepAside(file);
  return std::make_unique<SqliteStore>(file);
}

}  // namespace

std::unique_ptr<Store> openStore(const std::string& folder) {
  const std::string file = fs::path(folder) / kStoreFile;
  const std::string refusal = "The saved game " + file + " cannot be opened: ";
  try {
    fs::create_directories(folder);
    return openOrReplace(file);
  } catch (const DatabaseError& error) {
    throw std::runtime_error(refusal + (error.cause == Cause::Held ? "Dollvane is already running" : error.what()));
  } catch (const fs::filesystem_error& error) {
    throw std::runtime_error(refusal + error.code().message());
  }
}

}  // namespace dollvane::platform
