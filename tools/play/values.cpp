/*
 * Gives scripts their access to the state of a running game by name. valueOf chooses the source
 * from the spelling: a leading @ asks for what the headless platform recorded, a colon separates a
 * clip's path from a property, and anything else is a field of the game. setField writes fields
 * only and finds them by the same lookup, which throws for an unknown name.
 */
#include "play/values.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "play/player.h"
#include "state/fields.h"

namespace dollvane::play {
namespace {

[[noreturn]] void unknown(const char* kind, std::string_view name) {
  throw std::runtime_error(std::string("there is no ") + kind + " " + std::string(name));
}

Field fieldNamed(Player& player, std::string_view name) {
  const auto field = findField(player.game(), name);
  if (!field) unknown("field", name);
  return *field;
}

/// To two decimals at most.
std::string coordinate(double value) {
  const double rounded = std::round(value * 100) / 100 + 0.0;  // Adding zero turns -0 into 0.
  // Fixed notation spells out up to 309 digits for the largest double, so 400 characters hold
  // every result. No more digits are written than needed: 12.3456 gives 12.35, and 7 gives 7.
  char text[400];
  return {text, std::to_chars(text, std::end(text), rounded, std::chars_format::fixed).ptr};
}

std::string propertyOf(const display::Clip& clip, std::string_view property) {
  if (property == "text") return clip.text();
  if (property == "frame") return std::to_string(clip.frame());
  if (property == "visible") return clip.shown() ? "1" : "0";
  if (property == "x") return coordinate(clip.x());
  if (property == "y") return coordinate(clip.y());
  unknown("property", property);
}

std::string recorded(platform::HeadlessPlatform& device, std::string_view what) {
  const platform::RecordedSound& sound = device.sound();
  if (what == "@clipboard") return device.clipboard;
  // The latest link, or an empty text before the first one.
  if (what == "@link") return device.links.empty() ? "" : device.links.back();
  if (what == "@music") return std::filesystem::path(sound.music).stem();
  if (what == "@effect") return std::filesystem::path(sound.effects.empty() ? "" : sound.effects.back().file).stem();
  unknown("such thing as", what);
}

}  // namespace

std::string valueOf(Player& player, std::string_view what) {
  if (what.starts_with('@')) return recorded(player.platform(), what);
  const std::size_t colon = what.find(':');
  // The first colon divides the two: "ui.hat:x" asks the clip ui.hat for x.
  if (colon != what.npos) return propertyOf(player.clip(what.substr(0, colon)), what.substr(colon + 1));
  return fieldNamed(player, what).text();
}

void setField(Player& player, std::string_view name, std::string_view value) {
  fieldNamed(player, name).setText(value);
}

}  // namespace dollvane::play
