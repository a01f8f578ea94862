#pragma once

namespace dollvane::display {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

/// An upright rectangle. The default one is empty.
struct Box {
  double left = 0;
  double top = 0;
  double right = -1;
  double bottom = -1;

  bool empty() const { return !(left <= right && top <= bottom); }
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  bool overlaps(const Box& other) const { return !within(other).empty(); }

  Box with(Point p) const { return with(Box{p.x, p.y, p.x, p.y}); }
  Box with(const Box& other) const;
  Box within(const Box& other) const;
  Box grown(double by) const;
  bool operator==(const Box&) const = default;
};

/// Takes (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

  Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Box operator*(const Box& box) const;
  /// First `inner`, then this.
  Matrix operator*(const Matrix& inner) const;

  /// False when it squashes everything flat, or holds a number that is not finite.
  bool invertible() const;
  Matrix inverse() const;
  bool operator==(const Matrix&) const = default;
};

/// A matrix in the terms that people use: scale, then shear, then turn, then move.
struct Placing {
  double x = 0, y = 0;
  double rotation = 0;  ///< Degrees, clockwise.
  double scaleX = 1, scaleY = 1;
  double shear = 0;

  static Placing of(const Matrix& matrix);
  Matrix matrix() const;
  bool operator==(const Placing&) const = default;
};

double radians(double degrees);
double degrees(double radians);

}  // namespace dollvane::display
