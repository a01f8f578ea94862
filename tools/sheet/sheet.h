#pragma once

#include <string>

#include "display/art_library.h"
#include "display/stage.h"

namespace dollvane::sheet {

/// A grid of captioned cells, painted by the game's own painter.
class Sheet {
 public:
  explicit Sheet(display::ArtLibrary& art);

  /// A new cell that holds a copy of an art symbol, scaled so that `frame`, in its coordinates, fills the cell.
  display::Clip& add(const std::string& caption, const std::string& symbol, const display::Box& frame);
  void write(const std::string& file);

 private:
  display::Stage stage_;
  std::vector<display::Clip*> cells_;
};

}  // namespace dollvane::sheet
