#include "platform/sqlite_store.h"

#include <filesystem>
#include <map>

#include "platform/database.h"
#include "platform/entry_table.h"
#include "platform/salvage.h"

namespace dollvane::platform {
namespace {

namespace fs = std::filesystem;
using Cause = DatabaseError::Cause;
using Entries = std::map<std::string, std::string>;

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(const std::string& file) : database_(file) {
    // The lock is taken by the first statement that touches the file, and kept until it is closed. Nothing is written
    // before the check, so that a damaged file is set aside as it was found.
    database_.run("PRAGMA locking_mode = EXCLUSIVE");
    database_.run("PRAGMA integrity_check(1)", {}, [](Database::Row row) {
      if (row[0] != "ok") throw DatabaseError(Cause::Damaged, std::string(row[0]));
    });
    database_.run("PRAGMA journal_mode = WAL");
    database_.run("PRAGMA synchronous = FULL");
    database_.transact([&] {
      database_.run(kCreateEntries);
      if (!hasSums(database_)) database_.run("ALTER TABLE entries ADD COLUMN sum TEXT");
      Entries unsummed;
      database_.run("SELECT key, value, sum FROM entries ORDER BY rowid", {}, [&](Database::Row row) {
        if (!soundEntry(row[0], row[1], row[2])) throw DatabaseError(Cause::Damaged, "a text does not match its sum");
        written_.insert_or_assign(std::string(row[0]), std::string(row[1]));
        if (row[2].empty()) unsummed.insert_or_assign(std::string(row[0]), std::string(row[1]));
      });
      for (const auto& [key, value] : unsummed) {
        database_.run("UPDATE entries SET sum = ? WHERE key = ?", {sumOf(key, value), key});
      }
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
        for (const auto& [key, value] : pending_) {
          database_.run("REPLACE INTO entries VALUES (?, ?, ?)", {key, value, sumOf(key, value)});
        }
      });
    } catch (const DatabaseError& error) {
      return {.written = false, .error = error.what()};
    }
    for (auto& [key, value] : pending_) written_[key] = std::move(value);
    pending_.clear();
    return {};
  }

  const StoreOpening& opening() const override { return opening_; }

  bool empty() const { return written_.empty() && pending_.empty(); }
  void tell(StoreOpening opening) { opening_ = std::move(opening); }

  /// Replaces the kept copy by this store as it is on the device; on failure the old copy stays.
  void keepCopy(const std::string& kept) {
    const std::string fresh = kept + ".new";
    try {
      fs::remove(fresh);
      database_.copyTo(fresh);
      fs::rename(fresh, kept);
    } catch (const std::exception&) {
      std::error_code ignored;
      fs::remove(fresh, ignored);
    }
  }

 private:
  Database database_;
  Entries written_;
  Entries pending_;
  StoreOpening opening_;
};

std::string keepAside(const std::string& file) {
  std::string kept;
  int number = 0;
  do {
    kept = file + ".damaged-" + std::to_string(++number);
  } while (fs::exists(kept));
  // The log may hold the newest saves, so it goes with its file; an empty one is only what opening the file made.
  const std::string log = file + "-wal";
  if (fs::exists(log) && fs::file_size(log) == 0) fs::remove(log);
  if (fs::exists(log)) fs::rename(log, kept + "-wal");
  fs::rename(file, kept);
  return kept;
}

/// A new store with all that the damaged file still gives, and what it lacks from the kept copy.
std::unique_ptr<SqliteStore> recover(const std::string& file, const std::string& damaged, const std::string& kept) {
  auto store = std::make_unique<SqliteStore>(file);
  StoreOpening opening{.damaged = true, .setAside = damaged};
  Entries entries = damaged.empty() ? Entries() : salvage(damaged);
  if (fs::exists(kept)) {
    for (auto& [key, value] : salvage(kept)) {
      if (entries.try_emplace(key, std::move(value)).second) opening.fromCopy.push_back(key);
    }
  }
  for (auto& [key, value] : entries) store->set(key, std::move(value));
  // What came back lies only in memory until it is written, so a game that cannot write it does not start.
  if (const WriteResult result = store->flush(); !result.written) throw DatabaseError(Cause::Other, result.error);
  store->tell(std::move(opening));
  return store;
}

/// Puts a damaged file back where it was found, so that the next start recovers it again.
void putBack(const std::string& damaged, const std::string& file) {
  for (const char* end : {"", "-wal", "-shm"}) fs::remove(file + end);
  if (fs::exists(damaged + "-wal")) fs::rename(damaged + "-wal", file + "-wal");
  fs::rename(damaged, file);
}

std::unique_ptr<Store> openOrRecover(const std::string& file) {
  const std::string kept = keptCopyOf(file);
  std::string damaged;
  try {
    auto store = std::make_unique<SqliteStore>(file);
    // An empty store beside a kept copy has lost its file.
    if (!store->empty() || !fs::exists(kept)) {
      if (!store->empty()) store->keepCopy(kept);
      return store;
    }
  } catch (const DatabaseError& error) {
    if (error.cause != Cause::Damaged) throw;
    damaged = keepAside(file);
  }
  try {
    return recover(file, damaged, kept);
  } catch (const DatabaseError&) {
    if (!damaged.empty()) putBack(damaged, file);
    throw;
  }
}

}  // namespace

std::string keptCopyOf(const std::string& file) { return fs::path(file).replace_extension(".kept.sqlite"); }

std::unique_ptr<Store> openStore(const std::string& folder) {
  const std::string file = fs::path(folder) / kStoreFile;
  const std::string refusal = "The saved game " + file + " cannot be opened: ";
  try {
    fs::create_directories(folder);
    return openOrRecover(file);
  } catch (const DatabaseError& error) {
    throw std::runtime_error(refusal + (error.cause == Cause::Held ? "Dollvane is already running" : error.what()));
  } catch (const fs::filesystem_error& error) {
    throw std::runtime_error(refusal + error.code().message());
  }
}

}  // namespace dollvane::platform
