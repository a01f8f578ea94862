/*
 * Collects the paint, pen and text properties of an element into a Style, and turns its inks into
 * paints. Style::under copies the outer style, resets what is not handed down and passes the
 * element's properties to apply one by one, so a later one overwrites an earlier one. An ink stays
 * nearly as written until Style::paint, because currentColor depends on the style that finally
 * paints, and a gradient may be measured by the box of the path.
 */
#include "display/art/style.h"

#include <algorithm>
#include <charconv>

#include "display/art/outline.h"
#include "display/art/scanner.h"

namespace dollvane::display {
namespace {

/// Calls `visit(name, value)` for the element's attributes, and then for the declarations in its `style`.
template <class Visit>
void forEachProperty(const Element& element, Visit visit) {
  for (const pugi::xml_attribute attribute : element.node().attributes()) visit(attribute.name(), attribute.value());
  // With fill="white" and a style of "fill:black" the element ends up black, because the
  // declarations are visited last.
  for (const std::string_view declaration : split(element["style"], ';')) {
    const auto sides = split(declaration, ':');
    // A declaration without a value, or with a second colon inside its value, does not split into
    // two sides and fails.
    if (sides.size() != 2) element.fail("cannot read the style \"" + std::string(declaration) + '"');
    visit(sides[0], sides[1]);
  }
}

// The position of the value in the names is cast to Choice, so the names must stand in the order
// of its enumerators. For a bool the first name means false and the second true.
template <class Choice>
Choice choose(const Element& element, std::string_view value, std::initializer_list<std::string_view> names) {
  const auto found = std::find(names.begin(), names.end(), value);
  if (found == names.end()) element.fail("the value \"" + std::string(value) + "\" is not supported");
  return static_cast<Choice>(found - names.begin());
}

Rgb readColour(const Element& element, std::string_view text) {
  if (text == "white") return 0xFFFFFF;
  if (text == "black") return 0;
  Rgb value = 0;
  const char* end = text.data() + text.size();
  if (text.starts_with('#') && std::from_chars(text.data() + 1, end, value, 16).ptr == end) {
    if (text.size() == 7) return value;
    // Spreads the three digits apart and doubles each: #abc becomes 0x0A0B0C, and times 0x11 that
    // is 0xAABBCC.
    if (text.size() == 4) return ((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11;
  }
  element.fail("cannot read the colour \"" + std::string(text) + '"');
}

// 0.5 and 50% mean the same here, and a value outside 0 to 1 is pulled to the nearer end.
double readFraction(const Element& element, std::string_view text) {
  return std::clamp(readLength(element, text, 1), 0.0, 1.0);
}

// Each branch leaves the opacity as it was, since it is a property of its own that may have been
// set before the ink or by an outer element.
void readInk(Style::Ink& ink, const Element& element, std::string_view text) {
  using Kind = Style::Ink::Kind;
  if (text == "none" || text == "currentColor") {
    ink.kind = text == "none" ? Kind::None : Kind::CurrentColour;
  } else if (text.starts_with("url(")) {
    ink = {Kind::Gradient, 0, followUrl(element, text), ink.opacity};
  } else {
    ink = {Kind::Colour, readColour(element, text), std::nullopt, ink.opacity};
  }
}

std::vector<double> readDashes(const Element& element, std::string_view text) {
  std::vector<double> dashes;
  // An empty list means a solid line. A dash or gap of zero or less is raised to 0.01, so the
  // pattern has a length.
  for (Scanner in(element, text == "none" ? "" : text); !in.atEnd();) dashes.push_back(std::max(in.number(), 0.01));
  return dashes;
}

int readWeight(const Element& element, std::string_view text) {
  if (text == "bold") return 700;
  return text == "normal" ? 400 : Scanner(element, text).wholeNumber();
}

void apply(Style& style, const Element& element, std::string_view name, std::string_view value) {
  if (name == "fill") return readInk(style.fill, element, value);
  if (name == "stroke") return readInk(style.stroke, element, value);
  if (name == "color") style.currentColour = readColour(element, value);
  if (name == "opacity") style.opacity = readFraction(element, value);
  if (name == "fill-opacity") style.fill.opacity = readFraction(element, value);
  if (name == "stroke-opacity") style.stroke.opacity = readFraction(element, value);
  if (name == "fill-rule") style.evenOdd = choose<bool>(element, value, {"nonzero", "evenodd"});
  if (name == "stroke-width") style.pen.width = readLength(element, value, 0);
  if (name == "stroke-linecap") style.pen.cap = choose<Pen::Cap>(element, value, {"butt", "round", "square"});
  if (name == "stroke-linejoin") style.pen.join = choose<Pen::Join>(element, value, {"miter", "round", "bevel"});
  if (name == "stroke-dasharray") style.pen.dashes = readDashes(element, value);
  // A percentage is of the size so far: 150% inside an element of size 16 gives 24.
  if (name == "font-size") style.fontSize = readLength(element, value, style.fontSize);
  if (name == "font-weight") style.fontWeight = readWeight(element, value);
  if (name == "text-anchor") style.anchor = choose<TextStyle::Anchor>(element, value, {"start", "middle", "end"});
  // This is a view of the document's text, so the document must outlive the style.
  if (name == "lang" || name == "xml:lang") style.language = value;
  if (name == "visibility") style.visible = choose<bool>(element, value, {"hidden", "visible"});
  if (name == "display") style.visible = value != "none";
  if (name == "filter" || name == "mask") element.fail(std::string(name) + " is not supported");
}

// A gradient with a reference takes its stops from the one it names, and its own are not looked
// at. The reference is followed one step only. A stop's currentColor is the colour of the style
// that paints, not one set on the gradient.
std::vector<Gradient::Stop> readStops(const Element& gradient, Rgb currentColour) {
  const Element holder = gradient.href().empty() ? gradient : gradient.follow(gradient.href());
  std::vector<Gradient::Stop> stops;
  for (const pugi::xml_node node : holder.node().children("stop")) {
    const Element element = holder.sibling(node);
    Gradient::Stop stop{readFraction(element, element["offset"]), 0, 1};
    forEachProperty(element, [&](std::string_view name, std::string_view value) {
      if (name == "stop-color") stop.colour = value == "currentColor" ? currentColour : readColour(element, value);
      if (name == "stop-opacity") stop.alpha = readFraction(element, value);
    });
    stops.push_back(stop);
  }
  if (stops.empty()) gradient.fail("expected a gradient with stops");
  return stops;
}

std::optional<Gradient> readGradient(const Element& element, const Box& shape, Rgb currentColour) {
  const auto value = [&](const char* name, double otherwise) {
    return element.has(name) ? readLength(element, element[name], 1) : otherwise;
  };
  Gradient gradient{{value("x1", 0), value("y1", 0)}, {value("x2", 1), value("y2", 0)}};
  if (element.tag() == "radialGradient") {
    // For a radial gradient `to` is the centre and `from` the focus, which falls back to the
    // centre on each axis that is not given.
    gradient.to = {value("cx", 0.5), value("cy", 0.5)};
    gradient.from = {value("fx", gradient.to.x), value("fy", gradient.to.y)};
    gradient.radius = value("r", 0.5);
  }
  gradient.stops = readStops(element, currentColour);
  gradient.matrix = readTransform(element, element["gradientTransform"]);
  if (element["gradientUnits"] != "userSpaceOnUse") {
    // Stretches the unit square over the shape's box, after gradientTransform has acted. For a box
    // with its left edge at 10 and a width of 200, an x of 0.5 lands at 110.
    gradient.matrix = Matrix{shape.width(), 0, 0, shape.height(), shape.left, shape.top} * gradient.matrix;
  }
  // A box without width or height cannot be inverted. A level line, for example, gets no paint
  // from a gradient in box units.
  return gradient.matrix.invertible() ? std::optional(gradient) : std::nullopt;
}

}  // namespace

// Gradients are the same if they are the same node of the document. Two inks without one both
// compare as the null node. The defaulted comparison of Style relies on this.
bool Style::Ink::operator==(const Ink& other) const {
  const auto node = [](const std::optional<Element>& gradient) {
    return gradient ? gradient->node() : pugi::xml_node();
  };
  return kind == other.kind && colour == other.colour && node(gradient) == node(other.gradient) &&
         opacity == other.opacity;
}

Style Style::under(const Element& element) const {
  Style style = *this;
  // Reset before the element's own values are read. If a group's opacity of 0.5 were kept, its
  // children would fade once by themselves and again with the group.
  style.opacity = 1;
  style.visible = true;
  forEachProperty(element, [&](std::string_view name, std::string_view value) { apply(style, element, name, value); });
  return style;
}

std::optional<Paint> Style::paint(const Ink& ink, const Path& path) const {
  if (ink.kind == Ink::Kind::None) return std::nullopt;
  if (ink.kind != Ink::Kind::Gradient) {
    return Paint{ink.kind == Ink::Kind::Colour ? ink.colour : currentColour, ink.opacity};
  }
  // Read anew for each path, as the same ink gives a different matrix for a different box.
  const auto gradient = readGradient(*ink.gradient, path.bounds(), currentColour);
  if (!gradient) return std::nullopt;
  return Paint{0, ink.opacity, std::make_shared<Gradient>(*gradient)};
}

}  // namespace dollvane::display
