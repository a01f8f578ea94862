/*
 * Plays a script against one Player, a line at a time. The stream form of runScript reads each
 * line and hands it to run, which takes the first word as the command, finds its handler in
 * kCommands and calls it with a Line. Handlers take their words from that shared Line in order, so
 * whatever they leave tells run that there were too many. Failures travel as exceptions up to
 * runScript, which puts the line's number and text in front and so ends the script.
 */
#include "play/script.h"

#include <map>
#include <sstream>

#include "play/aim.h"
#include "play/arguments.h"
#include "play/monkey.h"
#include "play/new_game.h"
#include "play/player.h"
#include "play/values.h"

namespace dollvane::play {
namespace {

using platform::Key;
using platform::Lifecycle;

struct Line {
  Player& player;
  Arguments arguments;
  std::ostream& out;
};

template <class Value>
Value lookUp(const std::map<std::string_view, Value>& table, std::string_view name, const char* kind) {
  const auto entry = table.find(name);
  if (entry == table.end()) throw std::runtime_error(std::string("there is no ") + kind + " " + std::string(name));
  return entry->second;
}

int count(Line& line) { return parseNumber<int>(line.arguments.word()); }

/// X and Y, or a path.
display::Point place(Line& line) {
  const std::string_view first = line.arguments.word();
  // A word after the first decides: "tap 120 300" is a point, while "tap ui.hair" is a path to a
  // clip.
  if (!line.arguments.empty()) return {parseNumber<double>(first), parseNumber<double>(line.arguments.word())};
  const auto point = aimAt(line.player.clip(first));
  if (!point) throw std::runtime_error(std::string(first) + " has no shape on the screen");
  return *point;
}

void key(Line& line) {
  static const std::map<std::string_view, Key> kKeys = {
      {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"back", Key::Back}, {"menu", Key::Menu}};
  line.player.send(platform::KeyPress{lookUp(kKeys, line.arguments.word(), "key")});
}

void set(Line& line) {
  // Taken in a statement of its own, because C++ leaves open which call argument is evaluated
  // first, and rest has to come after word.
  const std::string_view field = line.arguments.word();
  setField(line.player, field, line.arguments.rest());
}

void expect(Line& line) {
  const std::string value = valueOf(line.player, line.arguments.word());
  // Compared as text, not as numbers: a value of 1.5 does not meet "expect ui.hat:x 1.50".
  if (value != line.arguments.rest()) throw std::runtime_error("it is \"" + value + '"');
}

// The lambdas capture nothing, so they convert to plain function pointers. newgame runs a whole
// script inside one line: its output is dropped, and its errors carry two line numbers, the outer
// one first.
const std::map<std::string_view, void (*)(Line&)> kCommands = {
    {"tick", [](Line& line) { line.player.tick(count(line)); }},
    {"settle", [](Line& line) { line.player.settle(); }},
    {"newgame", [](Line& line) { runScript(line.player, kNewGameScript); }},
    {"press", [](Line& line) { line.player.press(place(line)); }},
    {"move", [](Line& line) { line.player.move(place(line)); }},
    {"release", [](Line& line) { line.player.release(); }},
    {"tap", [](Line& line) { line.player.tap(place(line)); }},
    {"type", [](Line& line) { line.player.send(platform::TextTyped{line.arguments.rest()}); }},
    {"key", key},
    {"paste", [](Line& line) { line.player.send(platform::TextTyped{line.player.platform().clipboard}); }},
    {"background", [](Line& line) { line.player.send(Lifecycle::Background); }},
    {"foreground", [](Line& line) { line.player.send(Lifecycle::Foreground); }},
    {"restart", [](Line& line) { line.player.restart(); }},
    {"set", set},
    {"get", [](Line& line) { line.out << valueOf(line.player, line.arguments.word()) << std::endl; }},
    {"expect", expect},
    {"shot", [](Line& line) { line.player.look().writePng(line.arguments.rest()); }},
    {"monkey", [](Line& line) { monkey(line.player, count(line)); }},
    {"gohome", [](Line& line) { goHome(line.player); }},
};

void run(Line line) {
  if (line.arguments.empty()) return;
  const std::string_view command = line.arguments.word();
  if (command.starts_with('#')) return;
  lookUp(kCommands, command, "command")(line);
  // Only the handler knows how many words it takes, so this comes after the call: "settle 3"
  // settles and then fails.
  if (!line.arguments.empty()) throw std::runtime_error("there are too many arguments");
}

}  // namespace

void runScript(Player& player, std::istream& script, std::ostream& out) {
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    // getline removes only the line feed, so a script with CRLF line ends would otherwise carry a
    // carriage return into its last argument.
    if (text.ends_with('\r')) text.pop_back();
    try {
      run({player, Arguments(text), out});
    } catch (const std::exception& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + text + ": " + error.what());
    }
  }
}

std::string runScript(Player& player, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  // If a line fails, the exception leaves from here and what was printed until then is lost with
  // the stream.
  runScript(player, in, out);
  return out.str();
}

}  // namespace dollvane::play
