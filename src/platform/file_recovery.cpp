/*
 * Replaces a damaged SQLite file by way of a neighbour: the tables are written to a `.recovered`
 * file, read back row by row, and then moved over the damaged one. That neighbour also marks the
 * progress, since it goes only with the last rename or when it is dropped, so `finishReplacement`
 * can tell from it whether there is a move to end. The other functions number and prune the files
 * set aside and keep a spare copy.
 */
#include "platform/file_recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <ranges>

#include "platform/database.h"

namespace dollvane::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kSetAside[] = ".damaged-";

std::string recoveredOf(const std::string& file) { return file + ".recovered"; }

std::string folderOf(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  // A bare file name has an empty parent, which could not be opened as a folder.
  return folder.empty() ? "." : folder.string();
}

void removeWithLog(const std::string& file) {
  for (const char* end : {"", "-wal", "-shm", "-journal"}) fs::remove_all(file + end);
}

/// The number of each file set aside from `file`, with its path.
std::vector<std::pair<int, fs::path>> setAsideFiles(const std::string& file) {
  std::vector<std::pair<int, fs::path>> found;
  const std::string prefix = fs::path(file).filename().string() + kSetAside;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folderOf(file), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    int number = 0;
    const char* digits = name.data() + prefix.size();
    const auto [end, problem] = std::from_chars(digits, name.data() + name.size(), number);
    const std::string_view rest(end, name.data() + name.size() - end);
    // Beside `save`, both `save.damaged-3` and `save.damaged-3-wal` count as 3, so a number can
    // occur twice. `save.damaged-3.txt` and a number too big for an int are passed over.
    if (problem == std::errc() && end != digits && (rest.empty() || rest == "-wal")) found.emplace_back(number, entry);
  }
  return found;
}

/// Sets the damaged `file`, with its log, aside as `setAside`. Where a kill came before, part of it may be done.
void setAsideDamaged(const std::string& file, const std::string& setAside) {
  if (!isThere(setAside) && isThere(file)) {
    // A second name keeps the damaged file in the store's place until the new one takes it.
    std::error_code unlinked;
    if (fs::is_regular_file(fs::symlink_status(file))) fs::create_hard_link(file, setAside, unlinked);
    // What is not a regular file, or cannot be linked, is moved instead; `file` is then missing
    // until `putInPlace` renames the new one.
    if (!fs::is_regular_file(fs::symlink_status(file)) || unlinked) fs::rename(file, setAside);
  }
  // An empty log is only what opening the file made; a log that is there already holds the pages.
  const std::string log = file + "-wal";
  // SQLite looks for a log under its file's name plus `-wal`, so both must be set aside under
  // matching names. A log that an earlier run set aside is not overwritten.
  if (isThere(log) && fs::file_size(log) > 0 && !isThere(setAside + "-wal")) fs::rename(log, setAside + "-wal");
  syncFolder(folderOf(file));
}

/// The name that the recovered file beside `file` gives its set-aside file; none if that file is not whole.
std::optional<std::string> finishedSetAside(const std::string& recovered) {
  // The row is written in one transaction with the tables, so finding it shows that they were
  // committed. An empty text still means a whole file, with nothing to set aside; nullopt makes
  // the caller drop the file.
  std::optional<std::string> setAside;
  try {
    Database database(recovered);
    database.checkSound();
    database.run("SELECT text FROM recovery WHERE kind = CAST(? AS INTEGER)", {kSetAsideNote},
                 [&](Database::Row row) { setAside = row[0]; });
  } catch (const DatabaseError&) {
    return std::nullopt;
  }
  return setAside;
}

// Can be run again after a kill: until the last rename the recovered file is still there, and what
// was already set aside is left alone.
void putInPlace(const std::string& file, const std::string& setAsideName) {
  if (!setAsideName.empty()) setAsideDamaged(file, (fs::path(folderOf(file)) / setAsideName).string());
  // An old log left here would be taken for the new file's own, so it goes before the rename.
  for (const char* end : {"-wal", "-shm", "-journal"}) fs::remove(file + end);
  fs::rename(recoveredOf(file), file);
  syncFolder(folderOf(file));
}

void check(bool sound, const char* what) {
  if (!sound) throw DatabaseError(DatabaseError::Cause::Other, what);
}

/// Whether `row` holds the first columns of `expected`, as they were written.
bool startsWith(const std::vector<std::string>& expected, Database::Row row) {
  // A table's `select` may give fewer columns than its `insert` took; the others are not compared.
  return row.size() <= expected.size() && std::equal(row.begin(), row.end(), expected.begin());
}

}  // namespace

bool isFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool isThere(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::string setAsideName(const std::string& file) {
  int newest = 0;
  for (const auto& [number, path] : setAsideFiles(file)) newest = std::max(newest, number);
  return file + kSetAside + std::to_string(newest + 1);
}

std::string newestSetAside(const std::string& file) {
  int newest = 0;
  for (const auto& [number, path] : setAsideFiles(file)) newest = std::max(newest, number);
  return newest == 0 ? "" : file + kSetAside + std::to_string(newest);
}

void clearSetAside(const std::string& file, int keep) {
  auto found = setAsideFiles(file);
  std::vector<int> numbers;
  for (const auto& [number, path] : found) numbers.push_back(number);
  std::ranges::sort(numbers, std::greater());
  // A file and its log share a number and must count once. With 5, 5, 4 and 2 found and a `keep`
  // of 2, the list becomes 5, 4, 2, the oldest kept is 4, and 2 is deleted.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  if (std::ssize(numbers) <= keep) return;
  const int oldestKept = numbers[keep - 1];
  std::error_code ignored;
  for (const auto& [number, path] : found) {
    if (number < oldestKept) fs::remove_all(path, ignored);
  }
}

void replaceByRecovered(const std::string& file, const std::string& setAside, const std::vector<RecoveredTable>& tables,
                        const std::vector<std::pair<std::string, std::string>>& note) {
  const std::string recovered = recoveredOf(file);
  removeWithLog(recovered);
  try {
    {
      Database database(recovered);
      // With a rollback journal, a committed and closed database is a single file that one rename
      // can move; with a write-ahead log, pages could still lie beside it.
      database.run("PRAGMA journal_mode = DELETE");
      database.run("PRAGMA synchronous = FULL");
      database.transact([&] {
        for (const RecoveredTable& table : tables) {
          database.run(table.create);
          for (const auto& row : table.rows) database.run(table.insert, row);
        }
        database.run(kCreateNote);
        const std::string setAsideName = setAside.empty() ? "" : fs::path(setAside).filename().string();
        database.run("INSERT INTO recovery VALUES (?, ?)", {kSetAsideNote, setAsideName});
        for (const auto& [kind, text] : note) database.run("INSERT INTO recovery VALUES (?, ?)", {kind, text});
      });
    }
    // What the device holds is read back before anything is moved: a write that it took but did not keep stops here.
    Database written(recovered, Database::Access::toRead);
    written.run("PRAGMA integrity_check(1)", {},
                [](Database::Row row) { check(row[0] == "ok", "it reads back damaged"); });
    for (const RecoveredTable& table : tables) {
      // After three written rows, a fourth fails the bound before it is used as an index, and
      // reading only two leaves `next` at 2, which the check after the query catches.
      std::size_t next = 0;
      written.run(table.select, {}, [&](Database::Row row) {
        check(next < table.rows.size() && startsWith(table.rows[next++], row), "it reads back changed");
      });
      check(next == table.rows.size(), "it reads back short");
    }
  } catch (...) {
    std::error_code ignored;
    for (const char* end : {"", "-journal"}) fs::remove(recovered + end, ignored);
    throw;
  }
  // This stands outside the try: if the move fails halfway, the recovered file stays for
  // `finishReplacement` instead of being deleted.
  putInPlace(file, setAside.empty() ? "" : fs::path(setAside).filename().string());
}

void finishReplacement(const std::string& file) {
  const std::string recovered = recoveredOf(file);
  if (!isThere(recovered) && !isThere(recovered + "-journal")) return;
  if (const std::optional<std::string> setAside = finishedSetAside(recovered)) return putInPlace(file, *setAside);
  removeWithLog(recovered);
}

void keepCopy(Database& database, const std::string& kept) {
  const std::string fresh = kept + ".new";
  try {
    if (isThere(kept) && !isFile(kept)) fs::rename(kept, setAsideName(kept));
    fs::remove_all(fresh);
    database.copyTo(fresh);
    // The rename swaps whole files, so `kept` is never seen half written. A failure in any step
    // ends in the catch and is not reported to the caller.
    fs::rename(fresh, kept);
    syncFolder(folderOf(kept));
  } catch (const std::exception&) {
    std::error_code ignored;
    fs::remove(fresh, ignored);
  }
}

void syncFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure to open or to sync is passed over in silence.
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace dollvane::platform
