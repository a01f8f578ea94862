#pragma once

#include "state/game_state.h"

namespace dollvane::studio {

// A studio record is 869 fields joined by bars. The scene uses those of the background and of the characters' places.
// The rest (wall, floor, cameras, props and speech bubbles) stay in the record as they are.

/// Reads the record in use into the studio's fields. A number that is missing or is no number reads as 0.
void getstudiostring(GameState& game);
/// Writes the studio's fields into the record in use, and the studio records to the device.
void savestudiostring(GameState& game);

}  // namespace dollvane::studio
