#include "platform/database.h"

#include <sqlite3.h>

#include <vector>

namespace dollvane::platform {
namespace {

DatabaseError::Cause causeOf(int code) {
  switch (code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return DatabaseError::Cause::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DatabaseError::Cause::Held;
    default: return DatabaseError::Cause::Other;
  }
}

std::vector<std::string_view> columnsOf(sqlite3_stmt* statement) {
  std::vector<std::string_view> columns;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    columns.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
  }
  return columns;
}

}  // namespace

Database::Database(const std::string& file, Access access) : connection_(nullptr, sqlite3_close) {
  // Opened to read, the file is still opened for writing where it can be: SQLite cannot read the log of a file that it
  // may not write without a file of its own beside it.
  const bool toRead = access == Access::toRead;
  sqlite3* connection = nullptr;
  const int flags = toRead ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int code = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
  connection_.reset(connection);
  check(code);
  // SQLite quietly settles for reading a file that it may not write.
  if (!toRead && sqlite3_db_readonly(connection, "main")) {
    throw DatabaseError(DatabaseError::Cause::Other, "it is read-only");
  }
  check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

void Database::run(const char* sql, std::initializer_list<std::string_view> arguments,
                   const std::function<void(Row)>& onRow) {
  runWith(sql, arguments, onRow);
}

void Database::run(const char* sql, std::span<const std::string> arguments, const std::function<void(Row)>& onRow) {
  runWith(sql, arguments, onRow);
}

template <class Texts>
void Database::runWith(const char* sql, const Texts& arguments, const std::function<void(Row)>& onRow) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int place = 0;
  for (const std::string_view text : arguments) {
    check(sqlite3_bind_text64(statement, ++place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    if (onRow) onRow(columnsOf(statement));
  }
  if (code != SQLITE_DONE) check(code);
}

void Database::transact(const std::function<void()>& work) {
  run("BEGIN EXCLUSIVE");
  try {
    work();
    run("COMMIT");
  } catch (...) {
    // After some errors SQLite has rolled back by itself; this then fails and does no harm.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::tidyOnClose(bool tidy) {
  check(sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidy ? 0 : 1, nullptr));
}

void Database::checkSound() {
  run("PRAGMA integrity_check(1)", {}, [](Row row) {
    if (row[0] != "ok") throw DatabaseError(DatabaseError::Cause::Damaged, std::string(row[0]));
  });
}

void Database::copyTo(const std::string& file) {
  Database copy(file);
  sqlite3_backup* backup = sqlite3_backup_init(copy.connection_.get(), "main", connection_.get(), "main");
  if (!backup) copy.check(sqlite3_errcode(copy.connection_.get()));
  const int stepped = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE) check(stepped);
  copy.check(finished);
  // The pages carry this database's journal mode; a copy on its own needs no log beside it.
  copy.run("PRAGMA journal_mode = DELETE");
}

void Database::check(int code) const {
  if (code != SQLITE_OK) throw DatabaseError(causeOf(code), sqlite3_errmsg(connection_.get()));
}

}  // namespace dollvane::platform
