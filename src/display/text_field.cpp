/*
 * Works out the rough box of a set text and carries out the player's typing and caret keys. The
 * caret is a byte offset into UTF-8 that both editing methods read and move by whole characters,
 * stepping over continuation bytes, while the length limit counts in 16-bit units. Both methods
 * need the caret to be set.
 */
#include "display/text_field.h"

#include <algorithm>

#include "display/utf8.h"

namespace dollvane::display {
namespace {

bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// Characters are the bytes that continue none, and a four-byte one counts twice: "a" and an emoji
// are 5 bytes, 3 of them continuing and 1 a lead from 0xF0 up, so 5 - 3 + 1 = 3 units.
std::size_t sixteenBitUnits(std::string_view text) {
  const auto needsTwo = [](unsigned char byte) { return byte >= 0xF0; };
  return text.size() - std::ranges::count_if(text, continuesCharacter) + std::ranges::count_if(text, needsTwo);
}

std::size_t nextCharacter(std::string_view text, std::size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && continuesCharacter(text[at])) ++at;
  return at;
}

std::size_t previousCharacter(std::string_view text, std::size_t at) {
  if (at > 0) --at;
  while (at > 0 && continuesCharacter(text[at])) --at;
  return at;
}

}  // namespace

Box TextStyle::box() const {
  const double across = width.value_or(size);
  const double down = height.value_or(size * 1.25);
  const double left = anchor == Anchor::Start ? 0 : anchor == Anchor::Middle ? -across / 2 : -across;
  // Without centring the baseline is at 0 and the top lies one size above it: size 16 gives a box
  // from -16 to 4.
  const double top = centredVertically ? -down / 2 : -size;
  return {left, top, left + across, top + down};
}

void TextField::insert(std::string_view typed) {
  std::size_t length = sixteenBitUnits(text);
  std::string accepted;
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t size = utf8CharacterSize(typed.substr(at));
    // A byte that is no whole character could be stored, but never sent or shown.
    if (size == 0) {
      ++at;
      continue;
    }
    const std::string_view character = typed.substr(at, size);
    at += size;
    const bool control = static_cast<unsigned char>(character[0]) < ' ' || character[0] == 0x7F;
    if (control && !(multiline && character == "\n")) continue;
    if (excluded.find(character) != std::string::npos) continue;
    length += sixteenBitUnits(character);
    // The limit counts what the field already holds, and the first character that passes it ends
    // the insertion, so nothing after it gets in.
    if (maxLength != 0 && length > maxLength) break;
    accepted += character;
  }
  text.insert(*caret, accepted);
  *caret += accepted.size();
  composing.clear();
}

void TextField::edit(platform::Key key) {
  const std::size_t before = previousCharacter(text, *caret);
  const std::size_t after = nextCharacter(text, *caret);
  switch (key) {
    case platform::Key::Backspace:
      text.erase(before, *caret - before);
      caret = before;
      break;
    case platform::Key::Delete: text.erase(*caret, after - *caret); break;
    case platform::Key::Left: caret = before; break;
    case platform::Key::Right: caret = after; break;
    case platform::Key::Home: caret = 0; break;
    case platform::Key::End: caret = text.size(); break;
    default: break;
  }
}

}  // namespace dollvane::display
