/*
 * Flattens an art tree into a list of strokes labelled with classes, then picks single layers out
 * of it. The constructor walks the tree once, through groups and uses, gathering classes and
 * opacity on the way down. select() only reads the list, so it can be called repeatedly. The list
 * must stay in drawing order, because that decides which shapes an eraser cuts.
 */
#include "display/art/drawing.h"

#include <algorithm>

#include "display/art/context.h"
#include "display/art/scanner.h"

namespace dollvane::display {
namespace {

// The names run from "c1" to "c9", so comparing them as text also orders the layers.
bool isLayer(std::string_view name) { return name.size() == 2 && name[0] == 'c' && name[1] >= '1' && name[1] <= '9'; }

/// What the classes and opacities around an element add up to.
struct Sorting {
  std::vector<std::string> classes;
  double opacity = 1;
  // Turns false for good once an opacity other than 1 is met on the way down.
  bool solid = true;
};

// `sorting` is taken by value, so that the classes of one child do not reach the next.
void collect(std::vector<Drawing::Stroke>& strokes, const Element& element, const Context& outer, Sorting sorting) {
  const Context context = outer.inside(element);
  if (!context.style.visible) return;
  if (element.tag() == "text") element.fail("a layered picture cannot hold text");

  const auto classes = split(element["class"], ' ');
  const bool namesLayer = std::any_of(classes.begin(), classes.end(), isLayer);
  // A shape that is used again keeps the layer of the use, so that one path can be both a fill and an outline.
  const bool usedInLayer = !outer.uses.empty() && std::any_of(sorting.classes.begin(), sorting.classes.end(), isLayer);
  // A layer named further in replaces the inherited one: a c2 shape in a c1 group leaves c1.
  if (namesLayer && !usedInLayer) std::erase_if(sorting.classes, isLayer);
  for (const std::string_view name : classes) {
    if (!usedInLayer || !isLayer(name)) sorting.classes.emplace_back(name);
  }
  sorting.solid = sorting.solid && context.style.opacity == 1;
  // The opacity of an element that names a layer is left out of the paint, yet still makes its
  // shapes not solid. A c2 group at 0.5 around a plain shape at 0.8 fades the paint to 0.8, and
  // the shape never erases.
  if (!namesLayer) sorting.opacity *= context.style.opacity;

  if (auto shape = context.shapeOf(element)) {
    if (shape->fill) shape->fill->alpha *= sorting.opacity;
    if (shape->stroke) shape->stroke->alpha *= sorting.opacity;
    strokes.push_back({std::move(*shape), sorting.classes, sorting.solid});
  } else if (element.tag() == "use") {
    const auto [target, inner] = context.follow(element);
    collect(strokes, target, inner, sorting);
  } else {
    for (const Element& child : contentOf(element)) collect(strokes, child, context, sorting);
  }
}

/// The shape's opaque paint alone, as an eraser.
Shape eraserOf(Shape shape) {
  for (std::optional<Paint>* paint : {&shape.fill, &shape.stroke}) {
    // Translucent paint does not hide what lies under it, and a gradient is dropped whatever its
    // alpha.
    if (*paint && ((*paint)->alpha < 1 || (*paint)->gradient)) paint->reset();
  }
  shape.erases = true;
  return shape;
}

}  // namespace

Drawing::Drawing(const Element& root) { collect(strokes_, root, {}, {}); }

Picture Drawing::select(const std::string& piece, const std::string& layer) const {
  Picture picture;
  for (const auto& [shape, classes, solid] : strokes_) {
    const auto has = [&classes = classes](const std::string& name) {
      // An empty layer matches as well, and then takes every shape of the piece without erasers.
      return name.empty() || std::find(classes.begin(), classes.end(), name) != classes.end();
    };
    const auto beneath = [&](const std::string& name) { return isLayer(name) && isLayer(layer) && name < layer; };
    if (!has(piece)) continue;
    // For layer c2, a solid c1 shape becomes an eraser at its own place in the order, and a c3
    // shape is left out.
    if (has(layer)) {
      picture.add(shape);
    } else if (solid && std::any_of(classes.begin(), classes.end(), beneath)) {
      if (Shape eraser = eraserOf(shape); eraser.fill || eraser.stroke) picture.add(std::move(eraser));
    }
  }
  return picture;
}

}  // namespace dollvane::display
