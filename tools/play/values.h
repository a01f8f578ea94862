#pragma once

#include <string>
#include <string_view>

namespace dollvane::play {

class Player;

/// What a script's `get` prints: a field by name, `PATH:text`, `:frame`, `:visible`, `:x` or `:y`, or `@clipboard`,
/// `@link`, `@music` or `@effect`. A clip inside a hidden one is not visible; sounds go by their file's stem.
std::string valueOf(Player& player, std::string_view what);

void setField(Player& player, std::string_view name, std::string_view value);

}  // namespace dollvane::play
