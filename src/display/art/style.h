#pragma once

#include <optional>

#include "display/art/document.h"
#include "display/text_field.h"

namespace dollvane::display {

/// The properties that an element hands down to those inside it.
struct Style {
  /// A fill or a stroke as it is written, before it meets a shape.
  struct Ink {
    enum class Kind { None, Colour, CurrentColour, Gradient };
    Kind kind = Kind::None;
    Rgb colour = 0;
    std::optional<Element> gradient;
    double opacity = 1;

    bool operator==(const Ink& other) const;
  };

  Ink fill{Ink::Kind::Colour};
  Ink stroke;
  Rgb currentColour = 0;
  bool evenOdd = false;
  Pen pen;
  double fontSize = 16;
  int fontWeight = 700;
  TextStyle::Anchor anchor = TextStyle::Anchor::Start;
  std::string_view language;

  /// These two are the element's own, and not handed down.
  double opacity = 1;
  bool visible = true;

  bool operator==(const Style&) const = default;

  /// This style with the element's attributes and `style` laid over it.
  Style under(const Element& element) const;
  /// What an ink of this style paints on a path.
  std::optional<Paint> paint(const Ink& ink, const Path& path) const;
};

}  // namespace dollvane::display
