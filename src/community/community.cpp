/*
 * Registers the scripts of the boards, link pop-up and mailbox, and fills the hooks for claiming a
 * gift and for both imports.
 */
#include "community/community.h"

#include "community/boards.h"
#include "community/creator_link.h"
#include "community/exchange.h"
#include "community/mailbox.h"

namespace dollvane::community {

void install(GameState& game) {
  addBoardScripts(game);
  addCreatorLinkScripts(game);
  addMailboxScripts(game);
  game.hooks.claimPendingGift = claimPendingGift;
  game.hooks.importoc = importoc;
  game.hooks.importoc2 = importoc2;
}

}  // namespace dollvane::community
