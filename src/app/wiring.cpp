#include "app/wiring.h"

#include "shell/shell.h"

namespace dollvane::app {

void wire(GameState& game) { shell::install(game); }

}  // namespace dollvane::app
