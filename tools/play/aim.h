#pragma once

#include <optional>

#include "display/geometry.h"

namespace dollvane::display {
class Clip;
}  // namespace dollvane::display

namespace dollvane::play {

/// Where a person would press a clip: on its shape and on the screen, near its middle, and if possible where nothing
/// else lies over it. None if no part of its shape is on the screen.
std::optional<display::Point> aimAt(const display::Clip& clip);

}  // namespace dollvane::play
