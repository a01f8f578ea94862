#pragma once

#include "display/art/context.h"
#include "display/text_field.h"

namespace dollvane::display {

/// A `text` element; `context` is the one inside it.
TextStyle readTextStyle(const Element& element, const Context& context);

}  // namespace dollvane::display
