/*
 * Collects shapes into a picture and tells which points they cover. `add` works out each shape's
 * bounds, drops what cannot show, and keeps running totals of area and cost. A group's bounds and
 * cost are read at that moment, so its picture must be finished before it is added.
 */
#include "display/picture.h"

#include <algorithm>

namespace dollvane::display {
namespace {

constexpr int kCostOfGradient = 100;

Box reachOf(const Shape& shape) {
  if (shape.group) return shape.group->bounds();
  const bool round = shape.pen.join == Pen::Join::Round && shape.pen.cap != Pen::Cap::Square;
  // Miters, and square caps with them, may reach past half the width: a pen of width 6 gets a
  // margin of 3 if round, otherwise 12. The margin is added before the matrix, so it scales with
  // the shape.
  const double margin = shape.stroke ? shape.pen.width / 2 * (round ? 1 : Pen::kMiterLimit) : 0;
  return shape.matrix * shape.path->bounds().grown(margin);
}

int costOf(const Shape& shape) {
  if (shape.group) return shape.group->cost();
  const int steps = static_cast<int>(shape.path->steps().size());
  const auto painting = [&](const std::optional<Paint>& paint) {
    return paint && paint->alpha > 0 ? steps + (paint->gradient ? kCostOfGradient : 0) : 0;
  };
  // Ten steps with a plain fill, a gradient stroke and a stencil cost 10 + 2 * 110 + 20 = 250.
  return painting(shape.fill) + 2 * painting(shape.stroke) + (shape.stencil ? 2 * steps : 0);
}

bool shapeCovers(const Shape& shape, Point point) {
  if (shape.erases || !shape.bounds.contains(point)) return false;
  if (shape.stencil && !shape.stencil->contains(point)) return false;
  if (shape.group) return shape.group->covers(point);
  // The test runs in the path's own coordinates, where the pen's width is measured; this needs the
  // invertible matrix that `add` insists on.
  const Point local = shape.matrix.inverse() * point;
  return (shape.fill && shape.path->encloses(local, shape.evenOdd)) ||
         (shape.stroke && shape.path->passesNear(local, shape.pen.width / 2));
}

}  // namespace

bool Stencil::contains(Point point) const {
  return path.encloses(point, evenOdd) && (!outer || outer->contains(point));
}

Box Shape::measure() const { return stencil ? reachOf(*this).within(stencil->bounds) : reachOf(*this); }

void Picture::add(Shape shape) {
  const Box reach = reachOf(shape);
  shape.bounds = shape.stencil ? reach.within(shape.stencil->bounds) : reach;
  if (shape.bounds.empty() || !shape.matrix.invertible()) return;
  if (shape.erases) {
    const auto beneath = [&](const Shape& earlier) { return !earlier.erases && earlier.bounds.overlaps(shape.bounds); };
    // An eraser with nothing painted beneath it is left out, so it does not set `hasErasers_`
    // either.
    if (std::none_of(shapes_.begin(), shapes_.end(), beneath)) return;
    hasErasers_ = true;
  } else {
    bounds_ = bounds_.with(shape.bounds);
  }
  reach_ = reach_.with(reach).with(shape.stencil ? shape.stencil->bounds : Box{});
  cost_ += costOf(shape);
  shapes_.push_back(std::move(shape));
}

bool Picture::covers(Point point) const {
  return bounds_.contains(point) &&
         std::any_of(shapes_.begin(), shapes_.end(), [&](const Shape& shape) { return shapeCovers(shape, point); });
}

}  // namespace dollvane::display
