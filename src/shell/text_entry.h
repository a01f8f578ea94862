#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// Opens the dialog through which the player types every text, on the home or the life scene. Saving filters the text,
/// stores it in the purpose's field and runs what follows from it.
void openTextEntry(GameState& game, TextEntryPurpose purpose);

void addTextEntryScripts(GameState& game);

}  // namespace dollvane::shell
