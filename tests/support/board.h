#pragma once

#include "display/stage.h"

namespace dollvane::tests {

/// Lays board.svg over the game, under the name "board".
inline display::Clip& addBoard(display::Stage& stage) {
  return stage.root().add("../tests/support/board.svg#board", "board");
}

}  // namespace dollvane::tests
