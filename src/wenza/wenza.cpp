#include "wenza/wenza.h"

#include "wenza/catalogue.h"

namespace dollvane::wenza {

void install(GameState& game) { game.hooks.pickunitgo = pickunitgo; }

}  // namespace dollvane::wenza
