#pragma once

#include <filesystem>
#include <fstream>

#include "display/art_library.h"
#include "display/stage.h"
#include "platform/folders.h"

namespace dollvane::tests {

/// A stage over an art folder that the test writes itself.
class Sketch {
 public:
  Sketch() = default;
  /// Over a library that reads every clip anew, without `shareClips`.
  explicit Sketch(bool shareClips) : art{folder_.path(), shareClips} {}

  /// The content starts on line 2 of the file.
  void write(const std::string& file, const std::string& content) {
    const std::filesystem::path path = folder_.path() + '/' + file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg'>\n" << content << "\n</svg>";
  }

  display::Clip& open(const std::string& content) {
    write("sketch.svg", content);
    stage.open("sketch.svg");
    return stage.root();
  }

  void touch(platform::TouchPhase phase, double x, double y) { stage.dispatch(platform::Touch{phase, x, y}); }
  void press(double x, double y) { touch(platform::TouchPhase::Press, x, y); }

 private:
  platform::TemporaryFolder folder_;

 public:
  display::ArtLibrary art{folder_.path()};
  display::Stage stage{art};
};

}  // namespace dollvane::tests
