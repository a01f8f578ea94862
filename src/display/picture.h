#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "display/path.h"
#include "display/tint.h"

namespace dollvane::display {

struct Gradient {
  struct Stop {
    double offset;
    Rgb colour;
    double alpha;
  };
  Point from;  ///< The focus of a radial gradient.
  Point to;    ///< The centre of a radial gradient.
  std::optional<double> radius;
  Matrix matrix;  ///< From these coordinates to the path's.
  std::vector<Stop> stops;
};

struct Paint {
  Rgb colour = 0;
  double alpha = 1;
  std::shared_ptr<const Gradient> gradient;
};

struct Pen {
  enum class Cap { Butt, Round, Square };
  enum class Join { Miter, Round, Bevel };
  static constexpr double kMiterLimit = 4;

  double width = 1;
  Cap cap = Cap::Butt;
  Join join = Join::Miter;
  std::vector<double> dashes;

  bool operator==(const Pen&) const = default;
};

/// An area outside which nothing is drawn.
struct Stencil {
  Path path;
  bool evenOdd = false;
  std::shared_ptr<const Stencil> outer;  ///< A further stencil that applies as well.
  Box bounds;

  bool contains(Point point) const;
};

class Picture;

/// A filled or stroked path, or a see-through group of them.
struct Shape {
  std::shared_ptr<const Path> path;
  Matrix matrix;
  std::optional<Paint> fill;
  bool evenOdd = false;
  std::optional<Paint> stroke;
  Pen pen;

  std::shared_ptr<const Picture> group;
  double groupOpacity = 1;

  std::shared_ptr<const Stencil> stencil;  ///< In the picture's coordinates.
  bool erases = false;                     ///< It rubs out the shapes before it, instead of painting.
  Box bounds;                              ///< Set by the picture.

  /// The area that it can paint, in the picture's coordinates.
  Box measure() const;
};

/// Shapes from back to front. A finished picture never changes, so clips and painting threads share it freely.
class Picture {
 public:
  void add(Shape shape);

  const std::vector<Shape>& shapes() const { return shapes_; }
  const Box& bounds() const { return bounds_; }
  /// The bounds of its paths and stencils, including what the stencils cut away.
  const Box& reach() const { return reach_; }
  bool hasErasers() const { return hasErasers_; }
  /// A rough measure of the work of painting it.
  int cost() const { return cost_; }

  /// Whether a fill or a stroke covers the point, however faintly.
  bool covers(Point point) const;

 private:
  std::vector<Shape> shapes_;
  Box bounds_;
  Box reach_;
  bool hasErasers_ = false;
  int cost_ = 0;
};

}  // namespace dollvane::display
