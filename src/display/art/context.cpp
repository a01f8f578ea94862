/*
 * Carries style, matrix, clip, viewport and enclosing uses down the tree of an art file. A reader
 * enters an element with inside(), then asks that context for its shape, follows it if it is a
 * `use`, or walks its contentOf(). Each step works on a copy, so siblings do not see one another's
 * settings.
 */
#include "display/art/context.h"

#include <algorithm>

#include "display/art/outline.h"
#include "display/art/scanner.h"

namespace dollvane::display {
namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Context Context::inside(const Element& element) const {
  Context inner = *this;
  inner.style = style.under(element);
  inner.matrix = matrix * readTransform(element, element["transform"]);
  if (element.tag() == "use") {
    // The offset stands to the right of the transform and is therefore scaled by it: with scale(2)
    // and an x of 10, the content moves by 20.
    inner.matrix = inner.matrix * Matrix::translation(readLength(element, element["x"], viewport.x),
                                                      readLength(element, element["y"], viewport.y));
  }
  // Comes last, since the clip's shapes are placed with the finished inner matrix.
  inner.stencil = readStencil(element, viewport, inner.matrix, stencil);
  return inner;
}

std::pair<Element, Context> Context::follow(const Element& use) const {
  constexpr std::size_t kDeepest = 32;
  // The chain grows by one with each nested `use`, so a circle of references ends here instead of
  // recursing for ever.
  if (uses.size() > kDeepest) use.fail("the use refers to itself");
  const auto slot = slotOf(use);
  Context inner = *this;
  inner.uses.push_back(use);
  if (use.has("width")) inner.viewport.x = readLength(use, use["width"], viewport.x);
  if (use.has("height")) inner.viewport.y = readLength(use, use["height"], viewport.y);
  // The value is followed from the `use` that gave it, so a relative file name is resolved beside
  // that file and not beside the slot's.
  if (slot) return {slot->first.follow(slot->second), inner};
  // A slot that nobody fills, and that has no picture of its own, draws its own empty content.
  if (use.has("data-slot") && use.href().empty()) return {use.sibling({}), inner};
  return {use.follow(use.href()), inner};
}

std::optional<std::pair<Element, std::string_view>> Context::slotOf(const Element& element) const {
  if (!element.has("data-slot")) return std::nullopt;
  const std::string attribute = "data-set-" + std::string(element["data-slot"]);
  // The first match wins, so an outer `use` overrides an inner one that fills the same slot.
  for (const Element& use : uses) {
    if (use.has(attribute.c_str())) return std::pair(use, use[attribute.c_str()]);
  }
  return std::nullopt;
}

std::string Context::numbered(std::string_view text) const {
  std::string result;
  for (const char character : text) {
    // With copy 12, "star#" becomes "star12"; with copy 0 the "#" stays.
    result += character == '#' && copy > 0 ? std::to_string(copy) : std::string(1, character);
  }
  return result;
}

std::optional<Shape> Context::shapeOf(const Element& element) const {
  auto outline = readOutline(element, viewport);
  if (!outline) return std::nullopt;
  return Shape{.path = std::make_shared<Path>(*outline),
               .matrix = matrix,
               .fill = element.tag() == "line" ? std::nullopt : style.paint(style.fill, *outline),
               .evenOdd = style.evenOdd,
               .stroke = style.pen.width > 0 ? style.paint(style.stroke, *outline) : std::nullopt,
               .pen = style.pen,
               .stencil = stencil};
}

std::vector<Element> contentOf(const Element& group) {
  std::vector<Element> content;
  for (const pugi::xml_node node : group.node().children()) {
    const Element child = group.sibling(node);
    const std::string_view tag = child.tag();
    const bool editorsOwn = tag.find(':') != tag.npos || tag == "metadata";
    // Text and comment nodes must be skipped before the check below, which would fail them for
    // their empty tag.
    if (node.type() != pugi::node_element || editorsOwn) continue;
    if (isOneOf(tag, {"defs", "symbol", "clipPath", "linearGradient", "radialGradient", "title", "desc"})) continue;
    if (!isOneOf(tag, {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text"})) {
      child.fail("<" + std::string(tag) + "> is not supported");
    }
    content.push_back(child);
  }
  return content;
}

}  // namespace dollvane::display
