#pragma once

#include <vector>

#include "display/geometry.h"

namespace dollvane::display {

/// An outline of straight and cubic pieces.
class Path {
 public:
  enum class Verb { Move, Line, Curve, Close };
  struct Step {
    Verb verb;
    Point to;
    Point first;  ///< A curve's control points.
    Point second;
  };

  static Path rectangle(const Box& box);

  void moveTo(Point to) { steps_.push_back({Verb::Move, to}); }
  void lineTo(Point to) { steps_.push_back({Verb::Line, to}); }
  void curveTo(Point first, Point second, Point to) { steps_.push_back({Verb::Curve, to, first, second}); }
  void close() { steps_.push_back({Verb::Close}); }

  const std::vector<Step>& steps() const { return steps_; }
  Path transformed(const Matrix& matrix) const;
  Box bounds() const;

  /// Whether filling it would paint the point.
  bool encloses(Point point, bool evenOdd) const;
  /// Whether its line comes within `distance` of the point.
  bool passesNear(Point point, double distance) const;

  /// Adds the area of `other`, turning it round if its winding would cut a hole where the two overlap.
  void unite(const Path& other);

 private:
  double signedArea() const;
  Path reversed() const;

  std::vector<Step> steps_;
};

}  // namespace dollvane::display
