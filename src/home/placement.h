#pragma once

#include "display/clip.h"

namespace dollvane::home {

/// Where a layout puts a clip.
struct Placement {
  double x = 0;
  double y = 0;
  double scale = 1;

  void applyTo(display::Clip& clip) const {
    clip.setPosition(x, y);
    clip.setScale(scale);
  }
};

}  // namespace dollvane::home
