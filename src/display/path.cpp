/*
 * Builds outlines and answers geometric questions about them. Hit tests and the signed area walk
 * the path as straight pieces from `forEachPiece`, while `bounds` solves for the extremes of the
 * curves themselves. `unite` compares signed areas and may append a reversed copy, so that both
 * outlines wind the same way.
 */
#include "display/path.h"

#include <algorithm>
#include <cmath>

namespace dollvane::display {
namespace {

constexpr int kPiecesOfCurve = 12;

Point onCurve(Point from, const Path::Step& curve, double t) {
  const double u = 1 - t;
  const auto blend = [&](double p0, double p1, double p2, double p3) {
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
  };
  return {blend(from.x, curve.first.x, curve.second.x, curve.to.x),
          blend(from.y, curve.first.y, curve.second.y, curve.to.y)};
}

/// Calls `visit(from, to)` for the straight pieces that approximate the path. A fill closes every open outline.
template <class Visit>
void forEachPiece(const Path& path, bool asFill, Visit visit) {
  Point start, at;
  const auto lineTo = [&](Point to) {
    // Pieces of no length are dropped, which also keeps `passesNear` from dividing by zero.
    if (at != to) visit(at, to);
    at = to;
  };
  for (const Path::Step& step : path.steps()) {
    switch (step.verb) {
      case Path::Verb::Move:
        if (asFill) lineTo(start);
        start = at = step.to;
        break;
      case Path::Verb::Line: lineTo(step.to); break;
      case Path::Verb::Close: lineTo(start); break;
      case Path::Verb::Curve:
        const Point from = at;
        for (int i = 1; i <= kPiecesOfCurve; ++i) lineTo(onCurve(from, step, 1.0 * i / kPiecesOfCurve));
    }
  }
  if (asFill) lineTo(start);
}

}  // namespace

Path Path::rectangle(const Box& box) {
  Path path;
  path.moveTo({box.left, box.top});
  path.lineTo({box.right, box.top});
  path.lineTo({box.right, box.bottom});
  path.lineTo({box.left, box.bottom});
  path.close();
  return path;
}

Path Path::transformed(const Matrix& matrix) const {
  Path path = *this;
  for (Step& step : path.steps_) step = {step.verb, matrix * step.to, matrix * step.first, matrix * step.second};
  return path;
}

Box Path::bounds() const {
  Box box;
  Point at;
  // A curve's extremes lie at its ends, or where its derivative, a quadratic, is zero in one axis.
  const auto addExtremes = [&](const Step& curve, double Point::*axis) {
    const double p0 = at.*axis, p1 = curve.first.*axis, p2 = curve.second.*axis, p3 = curve.to.*axis;
    const double a = p3 - p0 + 3 * (p1 - p2), b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    // Adding the root with the sign of `b` avoids subtracting nearly equal numbers; the two
    // solutions are then `q / a` and `c / q`. For values 0, 1, 1, 0 on an axis, a = 0, b = -2, c =
    // 1, so q = 2 and t = 1/2. A missing solution becomes 0, which the range check rejects. A
    // negative discriminant counts as zero: the point tried is still on the curve, so it cannot
    // make the box too large.
    const double q = -(b + std::copysign(std::sqrt(std::max(0.0, b * b - 4 * a * c)), b)) / 2;
    for (const double t : {a == 0 ? 0 : q / a, q == 0 ? 0 : c / q}) {
      if (t > 0 && t < 1) box = box.with(onCurve(at, curve, t));
    }
  };
  for (const Step& step : steps_) {
    if (step.verb == Verb::Close) continue;
    if (step.verb == Verb::Curve) {
      addExtremes(step, &Point::x);
      addExtremes(step, &Point::y);
    }
    box = box.with(at = step.to);
  }
  return box;
}

bool Path::encloses(Point point, bool evenOdd) const {
  int winding = 0;
  forEachPiece(*this, true, [&](Point from, Point to) {
    // An end level with the point counts as the lesser side, so a corner shared by two pieces is
    // not counted twice. With the point at y = 5, a piece from 0 to 5 is skipped and the next,
    // from 5 to 10, counts.
    if ((from.y <= point.y) == (to.y <= point.y)) return;
    const double crossing = from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
    if (crossing > point.x) winding += to.y > from.y ? 1 : -1;
  });
  return evenOdd ? winding % 2 != 0 : winding != 0;
}

bool Path::passesNear(Point point, double distance) const {
  bool near = false;
  forEachPiece(*this, false, [&](Point from, Point to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Projects the point onto the piece and clamps to its ends. From (0, 0) to (10, 0) with the
    // point (13, 4), t is 1.3, clamped to 1, and the distance is 5.
    const double t = std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    near = near || std::hypot(from.x + t * dx - point.x, from.y + t * dy - point.y) <= distance;
  });
  return near;
}

void Path::unite(const Path& other) {
  const Path added = signedArea() * other.signedArea() < 0 ? other.reversed() : other;
  steps_.insert(steps_.end(), added.steps_.begin(), added.steps_.end());
}

// Sums the cross products of the pieces' ends; the sign tells which way round the path runs.
double Path::signedArea() const {
  double area = 0;
  forEachPiece(*this, true, [&](Point from, Point to) { area += (from.x * to.y - to.x * from.y) / 2; });
  return area;
}

Path Path::reversed() const {
  std::vector<Step> steps = steps_;
  // Without its closes, the reversed path has open outlines. A fill closes them anyway, but
  // `passesNear` would miss the closing edges.
  std::erase_if(steps, [](const Step& step) { return step.verb == Verb::Close; });
  Path path;
  for (std::size_t i = steps.size(); i-- > 0;) {
    // A step's verb describes the piece that leads to it, so going backwards the verb comes from
    // the following step. Move A, Line B, Line C becomes Move C, Line B, Line A; a curve also
    // swaps its control points.
    const Step* next = i + 1 < steps.size() ? &steps[i + 1] : nullptr;
    if (!next || next->verb == Verb::Move) {
      path.moveTo(steps[i].to);
    } else {
      path.steps_.push_back({next->verb, steps[i].to, next->second, next->first});
    }
  }
  return path;
}

}  // namespace dollvane::display
