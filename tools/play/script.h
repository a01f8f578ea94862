#pragma once

#include <iosfwd>
#include <string>

namespace dollvane::play {

class Player;

/// Runs commands, one a line, as README.md in this folder lists them. The first line that fails throws a
/// std::runtime_error that starts "line 3: tap ui.hairbt: ". `get` prints to `out`.
void runScript(Player& player, std::istream& script, std::ostream& out);

/// The same for a script in a text. It returns what was printed.
std::string runScript(Player& player, const std::string& script);

}  // namespace dollvane::play
