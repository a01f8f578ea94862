#pragma once

#include <string>

namespace dollvane::platform {

/// The art, found from the program's own place whatever the working folder: `../share/dollvane/art` once installed,
/// `../art` in a build folder. Throws a std::runtime_error if it is in neither.
std::string artFolder();

/// Where the player's saved game lies: `dollvane` in the user's data folder, as a rule `~/.local/share`.
std::string dataFolder();

/// Holds the file `path`, made if need be, against every other process for as long as it lives; `held()` is false if
/// another process holds it. Throws a std::system_error if the file cannot be made.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  bool held() const { return held_; }

 private:
  int descriptor_;
  bool held_;
};

/// A new empty folder that is deleted, with all in it, when this object is.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace dollvane::platform
