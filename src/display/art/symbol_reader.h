#pragma once

#include "display/art/document.h"
#include "display/symbol.h"

namespace dollvane::display {

/// The symbol that an element describes. The clips inside it are read when they are first placed.
Symbol readSymbol(const Element& element);

/// An element that holds no clips and no text, as one picture.
Picture readPicture(const Element& element);

}  // namespace dollvane::display
