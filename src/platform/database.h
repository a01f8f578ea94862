#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace dollvane::platform {

struct DatabaseError : std::runtime_error {
  enum class Cause { Damaged, Held, Other };

  DatabaseError(Cause cause, const std::string& text) : std::runtime_error(text), cause(cause) {}
  Cause cause;
};

/// One SQLite connection whose values are all texts. Every failure throws a DatabaseError.
class Database {
 public:
  using Row = std::span<const std::string_view>;

  /// `toRead` opens a file that must exist. Nothing in it or in its log changes while only reads run, however damaged
  /// they are.
  enum class Access { toWrite, toRead };

  explicit Database(const std::string& file, Access access = Access::toWrite);

  /// Runs one statement with `arguments` in place of its question marks.
  void run(const char* sql, std::initializer_list<std::string_view> arguments = {},
           const std::function<void(Row)>& onRow = {});
  void run(const char* sql, std::span<const std::string> arguments, const std::function<void(Row)>& onRow = {});
  /// Runs `work` as one transaction, which is undone if anything in it throws.
  void transact(const std::function<void()>& work);
  /// Lets closing fold the write-ahead log into the file, or not. Until then closing changes neither, as they may be
  /// damaged.
  void tidyOnClose(bool tidy = true);
  /// Throws a DatabaseError of the cause `Damaged` unless the file passes SQLite's own check.
  void checkSound();
  /// Copies the whole database, as this connection sees it, into a new self-contained `file`.
  void copyTo(const std::string& file);

 private:
  void check(int code) const;
  template <class Texts>
  void runWith(const char* sql, const Texts& arguments, const std::function<void(Row)>& onRow);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace dollvane::platform
