/*
 * These handlers take the game state and leave it untouched, so calling one does nothing.
 */
#include "community/community.h"

namespace dollvane::community {

void mailbtx(GameState&) {}
void fashionbtx(GameState&) {}
void wenzatubebtx(GameState&) {}

void exportoc(GameState&) {}
void importoc(GameState&) {}
void openCreatorLink(GameState&) {}

}  // namespace dollvane::community
