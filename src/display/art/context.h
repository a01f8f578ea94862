#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "display/art/style.h"
#include "display/stage.h"
#include "display/timeline.h"

namespace dollvane::display {

class ClipMemo;

/// All that an element takes from the elements around it, and from each `use` that leads to it.
struct Context {
  Style style;
  Matrix matrix;  ///< To the coordinates of the nearest clip.
  std::shared_ptr<const Stencil> stencil;
  Point viewport{kDesignWidth, kDesignHeight};
  std::shared_ptr<const Timeline> timeline;
  std::vector<Element> uses;  ///< Outermost first.
  int copy = 0;               ///< Which copy of a `data-repeat` this is.
  /// Where the clips inside are shared with those read before in the same surroundings; none for a reading of its own.
  ClipMemo* memo = nullptr;

  /// The context of the element's own content.
  Context inside(const Element& element) const;
  /// For the context inside a `use`: what it draws, and the context that this is drawn in.
  std::pair<Element, Context> follow(const Element& use) const;
  /// The `use` that fills the element's `data-slot`, and the value that it gives.
  std::optional<std::pair<Element, std::string_view>> slotOf(const Element& element) const;
  /// The text with the number of the copy in place of each "#".
  std::string numbered(std::string_view text) const;

  /// The shape of an element that is one, for the context inside it.
  std::optional<Shape> shapeOf(const Element& element) const;
};

/// The elements in a group that can draw something. An element that is not supported fails.
std::vector<Element> contentOf(const Element& group);

}  // namespace dollvane::display
