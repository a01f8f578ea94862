#pragma once

namespace dollvane {
struct GameState;
}

namespace dollvane::app {

/// Registers every feature's frame scripts, and fills in the hooks by which the lower layers call up. It runs once,
/// before the first frame.
void wire(GameState& game);

}  // namespace dollvane::app
