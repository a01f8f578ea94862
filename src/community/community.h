#pragma once

#include "state/game_state.h"

/// What comes from other players: the featured boards, the gift mailbox and the exchange of characters.
namespace dollvane::community {

void install(GameState& game);

/// The home scene's buttons for the mailbox, the weekly board and the creators' board.
void mailbtx(GameState& game);
void fashionbtx(GameState& game);
void wenzatubebtx(GameState& game);

/// Uploads the current slot's character under a new id, which it leaves in `getexportid`.
void exportoc(GameState& game);
/// Downloads the character with the id `typeimportid` into the current slot.
void importoc(GameState& game);

/// Opens the pop-up that offers the link `glinkx`, with a preview that `specialslot` asks for while it opens.
void openCreatorLink(GameState& game);

}  // namespace dollvane::community
