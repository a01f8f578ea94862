#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace dollvane::shell {

/// Opens the dialog through which the player types every text, on the home or the life scene. Saving filters the text,
/// stores it in the purpose's field and runs what follows from it.
void openTextEntry(GameState& game, TextEntryPurpose purpose);

/// What saving the dialog would store for the purpose had the text been typed into it: without what the field drops,
/// cut to its length, masked, and the purpose's own text for an empty one. Nothing when the dialog would refuse it.
std::optional<std::string> enteredText(TextEntryPurpose purpose, std::string_view text);

void addTextEntryScripts(GameState& game);

}  // namespace dollvane::shell
