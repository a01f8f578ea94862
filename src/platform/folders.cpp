/*
 * Derives the program's folders from its executable and the environment, and ties a file lock and
 * a scratch folder to the lifetime of an object.
 */
#include "platform/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dollvane::platform {
namespace {

namespace fs = std::filesystem;

fs::path pathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::string artFolder() {
  // The first parent is the program's folder, the second the one above: `/usr/bin/game` gives
  // `/usr`, and so `/usr/share/dollvane/art`.
  const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = root / "share/dollvane/art";
  const fs::path inSources = root / "art";
  if (fs::is_directory(installed)) return installed;
  if (fs::is_directory(inSources)) return inSources;
  throw std::runtime_error("The art is missing: it is neither in " + installed.string() + " nor in " +
                           inSources.string());
}

std::string dataFolder() {
  // A relative path is ignored, like an unset variable, and HOME decides.
  if (const fs::path data = pathIn("XDG_DATA_HOME"); data.is_absolute()) return data / "dollvane";
  if (const fs::path home = pathIn("HOME"); !home.empty()) return home / ".local/share/dollvane";
  throw std::runtime_error("There is no place for the saved game: HOME is not set");
}

FileLock::FileLock(const std::string& path) : descriptor_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
  // Does not wait: if the lock cannot be had at once, the object still exists, with `held_` false.
  held_ = flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

// Closing the descriptor gives up the lock; the file itself stays.
FileLock::~FileLock() { close(descriptor_); }

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "dollvane-XXXXXX") {
  // `mkdtemp` writes the chosen name over the X's in `path_` itself.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace dollvane::platform
