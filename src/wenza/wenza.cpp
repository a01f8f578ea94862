/*
 * Connects the unit lookup to its hook and registers the three scenes with the game.
 */
#include "wenza/wenza.h"

#include "wenza/catalogue.h"
#include "wenza/collection.h"
#include "wenza/draw_scene.h"
#include "wenza/results.h"

namespace dollvane::wenza {

void install(GameState& game) {
  game.hooks.pickunitgo = pickunitgo;
  addDrawScene(game);
  addResultsScene(game);
  addCollectionScene(game);
}

}  // namespace dollvane::wenza
