#pragma once

#include <string>

namespace dollvane::platform {

/// The art, found from the program's own place whatever the working folder: `../share/dollvane/art` once installed,
/// `../art` in a build folder. Throws a std::runtime_error if it is in neither.
std::string artFolder();

/// Where the player's saved game lies: `dollvane` in the user's data folder, as a rule `~/.local/share`.
std::string dataFolder();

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
