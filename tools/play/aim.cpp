/*
 * Finds a point to press by laying a grid over the visible part of a clip's bounds and testing its
 * points from the middle outwards. The first that hits the shape and reaches the clip wins; one
 * that hits the shape beneath something else is kept as second best.
 */
#include "play/aim.h"

#include <algorithm>
#include <vector>

#include "display/stage.h"

namespace dollvane::play {
namespace {

using display::Box;
using display::Clip;
using display::Point;

/// A grid over the box, from its middle outwards.
std::vector<Point> pointsIn(const Box& box, int stepsToEdge) {
  std::vector<Point> points;
  for (int row = -stepsToEdge; row <= stepsToEdge; ++row) {
    for (int column = -stepsToEdge; column <= stepsToEdge; ++column) points.push_back({1.0 * column, 1.0 * row});
  }
  std::ranges::stable_sort(points, {}, [](Point p) { return p.x * p.x + p.y * p.y; });

  // With 4 steps there are 9 cells a side, so the outermost points lie 4/9 of the width from the
  // middle, half a cell inside the edge.
  const int cells = 2 * stepsToEdge + 1;
  const display::Matrix ontoBox{box.width() / cells, 0, 0, box.height() / cells, box.centre().x, box.centre().y};
  for (Point& point : points) point = ontoBox * point;
  return points;
}

bool touchReaches(const Clip& clip, Point point) {
  const Clip* touched = clip.stage().root().topmostAt(point);
  while (touched && touched != &clip) touched = touched->parent();
  return touched != nullptr;
}

}  // namespace

std::optional<Point> aimAt(const Clip& clip) {
  const Box box = (clip.toStage() * clip.bounds()).within(clip.stage().visibleArea());
  if (box.empty()) return std::nullopt;
  if (clip.isText()) return box.centre();

  // The fine grid is for thin and scattered shapes.
  for (const int stepsToEdge : {4, 40}) {
    std::optional<Point> covered;
    for (const Point point : pointsIn(box, stepsToEdge)) {
      if (!clip.hitTest(point)) continue;
      if (touchReaches(clip, point)) return point;
      if (!covered) covered = point;
    }
    // A covered hit on the coarse grid ends the search; the 81 by 81 grid is tried only if the
    // first had no hit.
    if (covered) return covered;
  }
  return std::nullopt;
}

}  // namespace dollvane::play
