#pragma once

#include <string>
#include <vector>

namespace dollvane::platform {

class Database;

// A damaged SQLite file is replaced in steps that a kill at any moment cannot tear: what came back is written to a
// new file beside it, synced and read back, and only then is the damaged file set aside and the new one renamed into
// its place. The new file notes where the damaged one goes, so that a start that finds the new file still beside it
// finishes the move, and one that finds it unfinished drops it and recovers again.

/// One table of texts of a recovered file.
struct RecoveredTable {
  const char* create;
  /// Takes one row's texts.
  const char* insert;
  /// Gives the leading texts of every row, in the order of `rows`.
  const char* select;
  std::vector<std::vector<std::string>> rows;
};

/// The note that each recovered file carries: rows of a kind and a text. Its kinds are whole numbers, so that its
/// rows never read as rows of texts.
inline constexpr char kCreateNote[] = "CREATE TABLE IF NOT EXISTS recovery (kind INTEGER NOT NULL, text TEXT NOT NULL)";
/// The kind of the note's row that names the set-aside file, by its name in the folder; empty where there was none.
inline constexpr char kSetAsideNote[] = "1";

/// Whether `path` is a file, or a link to one.
bool isFile(const std::string& path);
/// Whether anything at all, a broken link too, is at `path`.
bool isThere(const std::string& path);

/// The name under which a damaged `file` is set aside: `FILE.damaged-N`, one number above the newest there.
std::string setAsideName(const std::string& file);
/// The newest file set aside from `file`; empty if there is none.
std::string newestSetAside(const std::string& file);
/// Deletes all but the newest `keep` of the files set aside from `file`.
void clearSetAside(const std::string& file, int keep);

/// Replaces `file` by a new file of `tables` and of `note` (pairs of a kind and a text, beside the row that names
/// `setAside`), and sets the damaged `file` aside as `setAside`, unless that is empty. Throws a DatabaseError,
/// leaving `file` as it was, if the new file cannot be written or does not read back as written.
void replaceByRecovered(const std::string& file, const std::string& setAside, const std::vector<RecoveredTable>& tables,
                        const std::vector<std::pair<std::string, std::string>>& note);

/// Ends a replacement of `file` that a kill interrupted, so that it is as if the replacement had run whole or not at
/// all.
void finishReplacement(const std::string& file);

/// Replaces the copy `kept` by `database` as it is on the device, setting aside anything but a file in its place; on
/// failure the old copy stays.
void keepCopy(Database& database, const std::string& kept);

/// Makes a rename or a new file in `folder` last through a crash of the system.
void syncFolder(const std::string& folder);

}  // namespace dollvane::platform
