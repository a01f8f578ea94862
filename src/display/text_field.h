#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "display/picture.h"
#include "platform/events.h"

namespace dollvane::display {

/// How the art sets a text. Its origin is on the first baseline, or in the middle of the block.
struct TextStyle {
  enum class Anchor { Start, Middle, End };

  double size = 16;
  int weight = 700;
  Anchor anchor = Anchor::Start;
  Paint fill;
  std::optional<Paint> halo;
  double haloWidth = 0;
  std::optional<double> width;
  std::optional<double> height;
  bool centredVertically = false;
  bool input = false;
  std::string text;
  std::string phrase;    ///< The row of the phrase table that gives the text instead.
  std::string language;  ///< Picks among the typefaces of a script.

  /// Roughly where the text lies, without shaping it.
  Box box() const;
};

/// The changing side of a text: its words, and for an input what the player may type and where.
struct TextField {
  std::string text;
  std::string language;

  std::size_t maxLength = 0;  ///< In 16-bit units; 0 is no limit. It binds the player, not the code.
  std::string excluded;       ///< Characters that are dropped as they are typed.
  bool multiline = false;     ///< Line breaks are kept.
  std::function<void()> onEnter;

  std::optional<std::size_t> caret;  ///< A byte offset, while the field has the keyboard.
  std::string composing;

  /// Puts what was typed or pasted at the caret, as far as the limit allows. Bytes that are no whole UTF-8 character,
  /// control characters and excluded ones are dropped.
  void insert(std::string_view typed);
  void edit(platform::Key key);
};

}  // namespace dollvane::display
