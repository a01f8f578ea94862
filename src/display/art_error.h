#pragma once

#include <stdexcept>

namespace dollvane::display {

/// A mistake in an art file, named with its line, or a clip or label that the code asked for and the art lacks.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dollvane::display
