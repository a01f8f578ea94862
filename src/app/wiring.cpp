#include "app/wiring.h"

#include "state/game_state.h"

namespace dollvane::app {

void wire([[maybe_unused]] GameState& game) {}

}  // namespace dollvane::app
