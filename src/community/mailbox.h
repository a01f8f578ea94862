#pragma once

#include "state/game_state.h"

namespace dollvane::community {

void addMailboxScripts(GameState& game);

/// Lists the gifts of the feed last read, newest first. An open mailbox stays on its page.
void openMailbox(GameState& game);

/// Pays the gift whose link the player has come back from, unless it has been claimed meanwhile.
void claimPendingGift(GameState& game);

}  // namespace dollvane::community
