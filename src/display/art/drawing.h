#pragma once

#include <string>
#include <vector>

#include "display/art/document.h"
#include "display/picture.h"

namespace dollvane::display {

/// A numbered picture whose shapes are sorted by class into pieces and layers.
class Drawing {
 public:
  explicit Drawing(const Element& root);

  /// The shapes of one layer within one piece (empty: any piece), less whatever later shapes of the layers beneath hide
  /// of them. Stacking the layers of a piece then gives the picture as it was drawn.
  Picture select(const std::string& piece, const std::string& layer) const;

  struct Stroke {
    Shape shape;
    std::vector<std::string> classes;
    bool solid;
  };

 private:
  std::vector<Stroke> strokes_;
};

}  // namespace dollvane::display
