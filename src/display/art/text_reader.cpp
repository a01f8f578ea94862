/*
 * Builds a TextStyle from one text element, the style around it and the slot that may fill it.
 * Size, colours and limits come first, then the words, which are either literal text, tidied and
 * numbered, or the key of a phrase.
 */
#include "display/art/text_reader.h"

#include <cctype>

#include "display/art/scanner.h"

namespace dollvane::display {
namespace {

/// Folds the file's own line breaks and indentation into single blanks, and turns a written "\n" into a break.
std::string tidied(std::string_view written) {
  // `Hi \n   there` becomes "Hi ", a break and "there": the blanks after a break are dropped, the
  // one before it stays.
  std::string text;
  for (const char character : trimmed(written)) {
    const char last = text.empty() ? ' ' : text.back();
    if (character == 'n' && last == '\\') {
      text.back() = '\n';
    } else if (!std::isspace(static_cast<unsigned char>(character))) {
      text += character;
    } else if (last != ' ' && last != '\n') {
      text += ' ';
    }
  }
  return text;
}

}  // namespace

TextStyle readTextStyle(const Element& element, const Context& context) {
  const auto length = [&](const char* name, double whole) {
    return element.has(name) ? std::optional(readLength(element, element[name], whole)) : std::nullopt;
  };
  const Style& style = context.style;
  TextStyle text{.size = style.fontSize,
                 .weight = style.fontWeight,
                 .anchor = style.anchor,
                 .haloWidth = style.pen.width,
                 .width = length("data-width", context.viewport.x),
                 .height = length("data-height", context.viewport.y),
                 .centredVertically = element["data-valign"] == "middle",
                 .input = element.has("data-input"),
                 .phrase = std::string(element["data-phrase"]),
                 .language = std::string(style.language)};
  // An input or a text of fixed height has no width to fall back on, so it must state one.
  if ((text.input || text.height) && !text.width) element.fail("this text needs a data-width");
  for (const pugi::xml_node child : element.node().children()) {
    if (child.type() == pugi::node_element) element.fail("a text holds only words; break its lines with \\n");
  }

  const Path area = Path::rectangle(text.box());
  // Without a fill the text gets an empty paint, whereas a missing stroke leaves the halo unset.
  text.fill = style.paint(style.fill, area).value_or(Paint{0, 0});
  text.halo = style.paint(style.stroke, area);

  const auto slot = context.slotOf(element);
  // A slot value of "@ok" makes "ok" the phrase, in place of `data-phrase`, and leaves the literal
  // text empty. Any other slot value replaces the element's own words.
  if (slot && slot->second.starts_with('@')) {
    text.phrase = slot->second.substr(1);
  } else {
    text.text = context.numbered(tidied(slot ? slot->second : element.node().child_value()));
  }
  return text;
}

}  // namespace dollvane::display
