#pragma once

#include <optional>

#include "display/art/document.h"
#include "display/picture.h"

namespace dollvane::display {

/// The path of a `path`, `rect`, `circle`, `ellipse`, `line`, `polyline` or `polygon`; nothing for any other element.
/// Percentages are of `viewport`.
std::optional<Path> readOutline(const Element& element, Point viewport);

/// The stencil that the element's `clip-path` names, taken through `matrix`, inside `outer`.
std::shared_ptr<const Stencil> readStencil(const Element& element, Point viewport, const Matrix& matrix,
                                           std::shared_ptr<const Stencil> outer);

/// The element that "url(#id)" names.
Element followUrl(const Element& element, std::string_view url);

}  // namespace dollvane::display
