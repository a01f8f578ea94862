/*
 * Turns shape elements into paths, and clip paths into stencils. readOutline picks a reader by
 * tag, and the round shapes and path arcs all end in addArc, which draws them as cubic curves.
 * readStencil sends the shapes of a `clipPath` back through readOutline, following groups and
 * uses, and unites them into one path. A Scanner uses up its text as it is read, so values must be
 * read in the order in which they are written.
 */
#include "display/art/outline.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "display/art/scanner.h"

namespace dollvane::display {
namespace {

constexpr double kPi = std::numbers::pi;

// `t` may lie beyond 1: a `t` of 2 gives the mirror image of `from` on the far side of `to`.
Point mix(Point from, Point to, double t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

/// Adds part of the unit circle, taken through `ellipse`, as curves of at most a quarter turn.
void addArc(Path& path, const Matrix& ellipse, double start, double sweep) {
  // A sweep of 200 degrees is 2.22 quarter turns and gives 3 pieces. The small allowance keeps a
  // rounding error from adding a piece to an exact quarter turn, and the minimum of 1 avoids
  // dividing by zero.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-6)));
  const double step = sweep / pieces;
  // The handle length for a unit circle, about 0.552 for a quarter turn. It is negative for a
  // negative sweep, which turns the handles round as well.
  const double handle = 4.0 / 3 * std::tan(step / 4);
  const auto at = [&](double angle, double along) {
    return ellipse * Point{std::cos(angle) - along * std::sin(angle), std::sin(angle) + along * std::cos(angle)};
  };
  // No move is added, so the path must already stand at the start of the arc.
  for (int i = 0; i < pieces; ++i, start += step) {
    path.curveTo(at(start, handle), at(start + step, -handle), at(start + step, 0));
  }
}

void addArcBetween(Path& path, Point from, Point to, Point radii, double tilt, bool large, bool clockwise) {
  const Matrix ellipse = Placing{0, 0, tilt, std::abs(radii.x), std::abs(radii.y)}.matrix();
  // Equal ends draw nothing, and would otherwise make the chord below zero.
  if (from == to) return;
  // A radius of zero leaves no inverse, so the arc becomes a straight line.
  if (!ellipse.invertible()) return path.lineTo(to);

  // Work where the ellipse is a circle, grown if need be until it reaches both ends.
  const Point a = ellipse.inverse() * from, b = ellipse.inverse() * to;
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  // Ends 4 apart are too far for a unit circle, so the radius grows to 2 and the centre falls
  // midway between them.
  const double radius = std::max(1.0, chord / 2);
  // How far the centre lies from the middle of the chord, in chord lengths; the sign picks one of
  // the two possible circles. From (1, 0) to (0, 1) the chord is 1.414 and this is 0.5: the small
  // clockwise arc gets centre (0, 0), the large one (1, 1). The inner maximum guards the root
  // against rounding below zero.
  const double aside =
      std::sqrt(std::max(0.0, radius * radius / (chord * chord) - 0.25)) * (large == clockwise ? -1 : 1);
  const Point centre{(a.x + b.x) / 2 - aside * (b.y - a.y), (a.y + b.y) / 2 + aside * (b.x - a.x)};
  const double start = std::atan2(a.y - centre.y, a.x - centre.x);
  double sweep = std::atan2(b.y - centre.y, b.x - centre.x) - start;
  // A sweep in the wrong direction goes the other way round: -90 degrees becomes 270 for a
  // clockwise arc.
  if (clockwise != (sweep > 0)) sweep += clockwise ? 2 * kPi : -2 * kPi;
  addArc(path, ellipse * Matrix{radius, 0, 0, radius, centre.x, centre.y}, start, sweep);
}

// `command` keeps its case, so that a repeat stays relative or absolute, while `previous` holds
// the capital form for comparisons.
Path readPathData(const Element& element) {
  Path path;
  Scanner in(element, element["d"]);
  Point at, start, control;
  char command = 0, previous = 0;
  while (!in.atEnd()) {
    // A number in place of a command repeats the last one, except that a move is followed by
    // lines: "M0 0 10 0" draws a line to (10, 0). After a close there is nothing to repeat.
    if (!in.atNumber()) {
      command = in.character();
    } else if (previous == 'M') {
      command = command == 'm' ? 'l' : 'L';
    } else if (previous == 'Z') {
      in.fail("a command");
    }
    const char verb = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    // Also catches text that begins with a number, as `command` is still 0 then.
    if (previous == 0 && verb != 'M') in.fail("M");
    // A capital counts from the zero point, a small letter from the current one: "l5 0" at (10,
    // 10) ends at (15, 10).
    const Point origin = verb == command ? Point{} : at;
    // The braces guarantee that x is read before y.
    const auto point = [&] { return Point{origin.x + in.number(), origin.y + in.number()}; };
    const auto mirrored = [&](char plain, char smooth) {
      // With the last control at (4, 0) and the current point at (5, 0), the new one is (6, 0).
      // After any other kind of command it is the current point itself.
      return previous == plain || previous == smooth ? mix(control, at, 2) : at;
    };

    const Point from = at;
    switch (verb) {
      case 'M': path.moveTo(start = at = point()); break;
      case 'L': path.lineTo(at = point()); break;
      case 'H': path.lineTo(at = {origin.x + in.number(), at.y}); break;
      case 'V': path.lineTo(at = {at.x, origin.y + in.number()}); break;
      case 'Z':
        path.close();
        // A relative command after the close counts from the start of the closed part.
        at = start;
        break;
      case 'C':
      case 'S': {
        const Point first = verb == 'C' ? point() : mirrored('C', 'S');
        control = point();
        path.curveTo(first, control, at = point());
        break;
      }
      case 'Q':
      case 'T':
        control = verb == 'Q' ? point() : mirrored('Q', 'T');
        at = point();
        // The same curve as a cubic, with each handle two thirds of the way to the control: from
        // (0, 0) by (3, 3) to (6, 0), they are (2, 2) and (4, 2).
        path.curveTo(mix(from, control, 2.0 / 3), mix(at, control, 2.0 / 3), at);
        break;
      case 'A': {
        const Point radii{in.number(), in.number()};
        const double tilt = in.number();
        // Flags are read as single characters because path data may run them together with what
        // follows: "0110 5" is 0, 1 and the point (10, 5).
        const bool large = in.character() == '1';
        const bool clockwise = in.character() == '1';
        addArcBetween(path, from, at = point(), radii, tilt, large, clockwise);
        break;
      }
      default: in.fail("a path command before");
    }
    previous = verb;
  }
  return path;
}

Path roundedRectangle(const Box& box, Point radii) {
  if (box.width() <= 0 || box.height() <= 0) return {};
  // A radius is cut to half the side, so that opposite corners meet at most: 8 on a box 10 wide
  // becomes 5.
  const double rx = std::min(radii.x, box.width() / 2), ry = std::min(radii.y, box.height() / 2);
  if (rx <= 0 || ry <= 0) return Path::rectangle(box);
  // In the order of the angles 0, 90, 180 and 270 degrees, with y pointing down.
  const Point centres[] = {{box.right - rx, box.bottom - ry},
                           {box.left + rx, box.bottom - ry},
                           {box.left + rx, box.top + ry},
                           {box.right - rx, box.top + ry}};
  Path path;
  path.moveTo({box.right, box.top + ry});
  for (int corner = 0; corner < 4; ++corner) {
    const Matrix ellipse{rx, 0, 0, ry, centres[corner].x, centres[corner].y};
    const double angle = corner * kPi / 2;
    // The rounding gives exact zeros and ones, so the straight sides do not tilt by a rounding
    // error.
    path.lineTo(ellipse * Point{std::round(std::cos(angle)), std::round(std::sin(angle))});
    addArc(path, ellipse, angle, kPi / 2);
  }
  path.close();
  return path;
}

Path ellipse(Point centre, Point radii) {
  Path path;
  // An ellipse without width or height gives an empty path, not an error.
  if (radii.x <= 0 || radii.y <= 0) return path;
  path.moveTo({centre.x + radii.x, centre.y});
  addArc(path, {radii.x, 0, 0, radii.y, centre.x, centre.y}, 0, 2 * kPi);
  path.close();
  return path;
}

Path readPoints(const Element& element, bool closed) {
  Path path;
  for (Scanner in(element, element["points"]); !in.atEnd();) {
    const Point point{in.number(), in.number()};
    path.steps().empty() ? path.moveTo(point) : path.lineTo(point);
  }
  if (closed) path.close();
  return path;
}

/// Adds the shapes in an element of a `clipPath` to the stencil.
void addToStencil(Stencil& stencil, const Element& element, Point viewport, Matrix matrix, int depth) {
  constexpr int kDeepest = 16;
  // Plain nesting counts towards the depth too, not only uses.
  if (depth > kDeepest) element.fail("the clip path refers to itself");
  matrix = matrix * readTransform(element, element["transform"]);
  // The united path has a single rule, so one even-odd element sets it for the whole stencil.
  stencil.evenOdd = stencil.evenOdd || element["clip-rule"] == "evenodd";
  if (const auto outline = readOutline(element, viewport)) return stencil.path.unite(outline->transformed(matrix));
  if (element.tag() == "use") {
    const Matrix offset = Matrix::translation(readLength(element, element["x"], viewport.x),
                                              readLength(element, element["y"], viewport.y));
    return addToStencil(stencil, element.follow(element.href()), viewport, matrix * offset, depth + 1);
  }
  // Anything else is walked as a group, starting with the `clipPath` itself.
  for (const pugi::xml_node child : element.node().children()) {
    addToStencil(stencil, element.sibling(child), viewport, matrix, depth + 1);
  }
}

}  // namespace

// Nothing means that the element is no shape; an empty path means a shape with nothing to draw.
std::optional<Path> readOutline(const Element& element, Point viewport) {
  const auto pair = [&](const char* across, const char* down) {
    return Point{readLength(element, element[across], viewport.x), readLength(element, element[down], viewport.y)};
  };
  const std::string_view tag = element.tag();
  if (tag == "path") return readPathData(element);
  if (tag == "ellipse") return ellipse(pair("cx", "cy"), pair("rx", "ry"));
  if (tag == "polyline" || tag == "polygon") return readPoints(element, tag == "polygon");
  if (tag == "circle") {
    // A relative radius is measured against the diagonal over the root of 2: a viewport of 300 by
    // 400 gives 500 / 1.414, about 354.
    const double radius = readLength(element, element["r"], std::hypot(viewport.x, viewport.y) / std::sqrt(2));
    return ellipse(pair("cx", "cy"), {radius, radius});
  }
  if (tag == "rect") {
    // When only one of the two radii is given, it serves for both directions.
    const Point corner = pair("x", "y"), size = pair("width", "height"), radii = pair("rx", "ry");
    return roundedRectangle({corner.x, corner.y, corner.x + size.x, corner.y + size.y},
                            {element.has("rx") ? radii.x : radii.y, element.has("ry") ? radii.y : radii.x});
  }
  if (tag == "line") {
    Path path;
    path.moveTo(pair("x1", "y1"));
    path.lineTo(pair("x2", "y2"));
    return path;
  }
  return std::nullopt;
}

std::shared_ptr<const Stencil> readStencil(const Element& element, Point viewport, const Matrix& matrix,
                                           std::shared_ptr<const Stencil> outer) {
  if (!element.has("clip-path")) return outer;
  const Element clipPath = followUrl(element, element["clip-path"]);
  if (clipPath.tag() != "clipPath") element.fail("clip-path must name a <clipPath>");
  Stencil stencil;
  addToStencil(stencil, clipPath, viewport, matrix, 0);
  // Must come before `outer` is moved away below. The bounds shrink to what the outer clip leaves.
  stencil.bounds = outer ? stencil.path.bounds().within(outer->bounds) : stencil.path.bounds();
  stencil.outer = std::move(outer);
  return std::make_shared<Stencil>(std::move(stencil));
}

Element followUrl(const Element& element, std::string_view url) {
  if (!url.starts_with("url(") || !url.ends_with(')')) element.fail("expected url(#id), not " + std::string(url));
  // Cuts "url(" and the closing bracket: "url(#a)" has 7 characters, and the 2 from position 4 are
  // "#a".
  return element.follow(url.substr(4, url.size() - 5));
}

}  // namespace dollvane::display
