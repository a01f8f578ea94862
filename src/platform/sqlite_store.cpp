#include "platform/sqlite_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "platform/database.h"
#include "platform/entry_table.h"
#include "platform/file_recovery.h"
#include "platform/folders.h"
#include "platform/salvage.h"

namespace dollvane::platform {
namespace {

namespace fs = std::filesystem;
using Cause = DatabaseError::Cause;
using Entries = std::map<std::string, std::string>;

constexpr char kLockFile[] = "dvxsave.lock";
/// How many damaged files are kept aside, the newest.
constexpr int kSetAsideKept = 3;

// The kinds of the rows of a recovered store's note, beside the one that names the file set aside.
constexpr char kFromFileNote[] = "2";
constexpr char kFromCopyNote[] = "3";
constexpr char kToldNote[] = "4";
/// The damaged file that was recovered from, where it was set aside before this recovery.
constexpr char kAsideBeforeNote[] = "5";

struct Identity {
  dev_t device;
  ino_t inode;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> identityOf(const std::string& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

std::string folderOf(const std::string& file) { return fs::path(file).parent_path().string(); }

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(std::string file) : file_(std::move(file)) {
    open();
    readNote();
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
    if (!database_ || identityOf(file_) != identity_) return writeAgain();
    try {
      database_->transact([&] { write(pending_); });
    } catch (const DatabaseError& error) {
      return {.written = false, .error = error.what()};
    }
    for (auto& [key, value] : pending_) written_[key] = std::move(value);
    pending_.clear();
    return {};
  }

  WriteResult told() override {
    if (!opening_.damaged || !database_) return {};
    try {
      database_->run("INSERT INTO recovery VALUES (?, '')", {kToldNote});
    } catch (const DatabaseError& error) {
      return {.written = false, .error = error.what()};
    }
    return {};
  }

  const StoreOpening& opening() const override { return opening_; }

  /// Whether the file holds nothing at all, not even the note of a recovery.
  bool empty() const { return written_.empty() && pending_.empty() && !noted_; }
  void hold(std::unique_ptr<FileLock> lock) { lock_ = std::move(lock); }

  /// Replaces the kept copy by this store as it is on the device, unless the copy holds a key that this store lacks;
  /// on failure the old copy stays.
  void keepCopy(const std::string& kept) {
    if (holdsAllOf(kept)) platform::keepCopy(*database_, kept);
  }

 private:
  void open() {
    database_.emplace(file_);
    Database& database = *database_;
    // The lock is taken by the first statement that touches the file, and kept until it is closed. Nothing is written
    // before the check, so that a damaged file is set aside as it was found.
    database.run("PRAGMA locking_mode = EXCLUSIVE");
    database.checkSound();
    database.run("PRAGMA journal_mode = WAL");
    database.run("PRAGMA synchronous = FULL");
    database.transact([&] {
      database.run(kCreateEntries);
      if (!hasSums(database)) database.run("ALTER TABLE entries ADD COLUMN sum TEXT");
      Entries unsummed;
      database.run("SELECT key, value, sum FROM entries ORDER BY rowid", {}, [&](Database::Row row) {
        if (!soundEntry(row[0], row[1], row[2])) throw DatabaseError(Cause::Damaged, "a text does not match its sum");
        written_.insert_or_assign(std::string(row[0]), std::string(row[1]));
        if (row[2].empty()) unsummed.insert_or_assign(std::string(row[0]), std::string(row[1]));
      });
      for (const auto& [key, value] : unsummed) {
        database.run("UPDATE entries SET sum = ? WHERE key = ?", {sumOf(key, value), key});
      }
    });
    database.tidyOnClose();
    identity_ = identityOf(file_);
  }

  void readNote() {
    Database& database = *database_;
    database.run("SELECT count(*) FROM sqlite_master WHERE name = 'recovery'", {},
                 [&](Database::Row row) { noted_ = row[0] != "0"; });
    if (!noted_) return;
    std::string setAside;
    std::string asideBefore;
    bool told = false;
    database.run("SELECT kind, text FROM recovery ORDER BY rowid", {}, [&](Database::Row row) {
      const std::string text(row[1]);
      if (row[0] == kSetAsideNote) setAside = text;
      if (row[0] == kAsideBeforeNote) asideBefore = text;
      if (row[0] == kFromFileNote) opening_.fromFile.push_back(text);
      if (row[0] == kFromCopyNote) opening_.fromCopy.push_back(text);
      told = told || row[0] == kToldNote;
    });
    if (told) {
      opening_ = {};
      return;
    }
    opening_.damaged = true;
    if (setAside.empty()) setAside = asideBefore;
    if (!setAside.empty()) opening_.setAside = (fs::path(folderOf(file_)) / setAside).string();
  }

  void write(const Entries& entries) {
    for (const auto& [key, value] : entries) {
      database_->run("REPLACE INTO entries VALUES (?, ?, ?)", {key, value, sumOf(key, value)});
    }
  }

  /// Writes every key to a new file in the place of one that was removed or replaced, making its folder again. What
  /// was put in its place is set aside.
  WriteResult writeAgain() {
    Entries all = written_;
    for (const auto& [key, value] : pending_) all[key] = value;
    try {
      if (database_) database_->tidyOnClose(false);
      database_.reset();
      lock_.reset();
      const std::string folder = folderOf(file_);
      fs::create_directories(folder);
      auto lock = std::make_unique<FileLock>((fs::path(folder) / kLockFile).string());
      if (!lock->held()) return {.written = false, .error = "another game holds the saved game"};
      lock_ = std::move(lock);
      if (isThere(file_)) fs::rename(file_, setAsideName(file_));
      for (const char* end : {"-wal", "-shm"}) fs::remove(file_ + end);
      open();
      database_->transact([&] { write(all); });
      syncFolder(folder);
    } catch (const std::exception& error) {
      database_.reset();
      return {.written = false, .error = error.what()};
    }
    written_ = std::move(all);
    pending_.clear();
    return {};
  }

  bool holdsAllOf(const std::string& kept) const {
    if (!isFile(kept)) return true;
    std::vector<std::string> keys;
    try {
      Database copy(kept, Database::Access::toRead);
      copy.run("SELECT key FROM entries", {}, [&](Database::Row row) { keys.emplace_back(row[0]); });
    } catch (const DatabaseError&) {
      keys.clear();
      for (const auto& [key, value] : salvage(kept)) keys.push_back(key);
    }
    return std::ranges::all_of(keys, [&](const std::string& key) { return written_.contains(key); });
  }

  std::string file_;
  std::unique_ptr<FileLock> lock_;
  std::optional<Database> database_;
  std::optional<Identity> identity_;
  Entries written_;
  Entries pending_;
  bool noted_ = false;
  StoreOpening opening_;
};

/// The newest damaged file set aside beside `file`, if it is newer than the kept copy: a recovery that an earlier
/// version of the game began, and that a kill stopped before it wrote what came back, left it so.
std::string unrecoveredSetAside(const std::string& file, const std::string& kept) {
  const std::string newest = newestSetAside(file);
  if (!isFile(newest)) return "";
  if (!isFile(kept)) return newest;
  const auto time = [](const std::string& path) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    return error ? fs::file_time_type::min() : written;
  };
  return std::max(time(newest), time(newest + "-wal")) > time(kept) ? newest : "";
}

/// Replaces `file` by a store of every key that `damaged` still gives and, for the rest, of what the kept copy gives;
/// `file` is set aside as `setAside`, if that is not empty. A row of the copy that is newer than the damaged file's
/// only row of a key, which then lay on a page that was free, takes its place. The rows keep their ids, so that the
/// copy kept before this recovery still compares with what it writes.
void recover(const std::string& file, const std::string& damaged, const std::string& setAside,
             const std::string& kept) {
  std::map<std::string, SalvagedEntry> entries =
      damaged.empty() ? std::map<std::string, SalvagedEntry>() : salvage(damaged);
  std::set<std::string> fromCopy;
  for (auto& [key, entry] : salvage(kept)) {
    const auto [found, added] = entries.try_emplace(key, entry);
    if (added || entry.rowId > found->second.rowId) {
      found->second = std::move(entry);
      fromCopy.insert(key);
    }
  }
  std::vector<std::pair<std::string, std::string>> note;
  if (setAside.empty() && !damaged.empty()) note.emplace_back(kAsideBeforeNote, fs::path(damaged).filename());
  RecoveredTable table{
      .create = kCreateEntries,
      .insert = "INSERT INTO entries (key, value, sum, rowid) VALUES (?, ?, ?, CAST(NULLIF(?, '') AS INTEGER))",
      .select = "SELECT key, value, sum FROM entries ORDER BY key",
      .rows = {}};
  std::set<std::int64_t> rowIds;
  for (const auto& [key, entry] : entries) {
    note.emplace_back(fromCopy.contains(key) ? kFromCopyNote : kFromFileNote, key);
    // Ids from two files that are not of one store may meet; SQLite then gives the second one an id of its own.
    const bool ownId = rowIds.insert(entry.rowId).second;
    table.rows.push_back({key, entry.value, sumOf(key, entry.value), ownId ? std::to_string(entry.rowId) : ""});
  }
  replaceByRecovered(file, setAside, {table}, note);
}

std::unique_ptr<Store> openOrRecover(const std::string& file) {
  auto lock = std::make_unique<FileLock>((fs::path(folderOf(file)) / kLockFile).string());
  if (!lock->held()) throw DatabaseError(Cause::Held, "held");
  finishReplacement(file);
  const std::string kept = keptCopyOf(file);
  for (const std::string& path : {file, kept}) clearSetAside(path, kSetAsideKept);
  std::string damaged;
  if (isFile(file) || !isThere(file)) {
    try {
      auto store = std::make_unique<SqliteStore>(file);
      // An empty store beside a kept copy, or beside a damaged file that nothing came back from yet, lost its file.
      damaged = store->empty() ? unrecoveredSetAside(file, kept) : "";
      if (!store->empty() || (!isFile(kept) && damaged.empty())) {
        if (!store->empty()) store->keepCopy(kept);
        store->hold(std::move(lock));
        return store;
      }
    } catch (const DatabaseError& error) {
      if (error.cause != Cause::Damaged) throw;
      damaged = file;
    }
  } else {
    damaged = file;  // A folder, or anything else that is not a file, in the store's place.
  }
  recover(file, damaged, damaged == file ? setAsideName(file) : "", kept);
  auto store = std::make_unique<SqliteStore>(file);
  // What came back holds all that the copy gives, newer where the file had it, so it is the next start's fallback.
  store->keepCopy(kept);
  store->hold(std::move(lock));
  return store;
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
  } catch (const std::system_error& error) {
    throw std::runtime_error(refusal + error.code().message());
  }
}

}  // namespace dollvane::platform
