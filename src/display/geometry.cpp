/*
 * Does the arithmetic of upright boxes and affine matrices. Boxes are joined, cut and carried
 * through matrices, with empty ones handled first so that their placeholder edges never count.
 * `Placing` splits a matrix into scale, shear, turn and move, and puts it together again.
 */
#include "display/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dollvane::display {

Box Box::with(const Box& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Box Box::within(const Box& other) const {
  if (empty() || other.empty()) return {};
  // Boxes that lie apart give edges in the wrong order, which `empty()` recognises; boxes that
  // only touch give one of no width or height that is not empty.
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Box Box::grown(double by) const { return empty() ? Box{} : Box{left - by, top - by, right + by, bottom + by}; }

Box Matrix::operator*(const Box& box) const {
  if (box.empty()) return {};
  const Point centre = *this * box.centre();
  // Half the extent of the upright box around the result. A quarter turn of a 4 by 2 box gives 1
  // across and 2 down, so 2 by 4.
  const double across = (std::abs(a) * box.width() + std::abs(c) * box.height()) / 2;
  const double down = (std::abs(b) * box.width() + std::abs(d) * box.height()) / 2;
  return {centre.x - across, centre.y - down, centre.x + across, centre.y + down};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = *this * Point{inner.tx, inner.ty};
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

bool Matrix::invertible() const {
  const double determinant = a * d - b * c;
  return std::isfinite(determinant + tx + ty) && std::abs(determinant) > 1e-12;
}

Matrix Matrix::inverse() const {
  // Divides by the determinant, so callers check `invertible()` first.
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Placing Placing::of(const Matrix& m) {
  // Keeps the signs of a plain scale: a = -1, d = 1 stays a flip in x without any turn.
  if (m.b == 0 && m.c == 0) return {m.tx, m.ty, 0, m.a, m.d};
  const double determinant = m.a * m.d - m.b * m.c;
  // Puts a reflection into `scaleX` when `a` is negative, which keeps the turn within 90 degrees
  // either way.
  const double mirror = determinant < 0 && m.a < 0 ? -1 : 1;
  const double scaleX = mirror * std::hypot(m.a, m.b);
  if (determinant == 0) return {m.tx, m.ty, 0, 0, 0};
  return {m.tx,
          m.ty,
          degrees(std::atan2(mirror * m.b, mirror * m.a)),
          scaleX,
          determinant / scaleX,
          (m.a * m.c + m.b * m.d) / determinant};
}

Matrix Placing::matrix() const {
  const double cos = std::cos(radians(rotation));
  const double sin = std::sin(radians(rotation));
  return {scaleX * cos, scaleX * sin, scaleY * (shear * cos - sin), scaleY * (shear * sin + cos), x, y};
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }
double degrees(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace dollvane::display
