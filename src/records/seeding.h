#pragma once

#include <string>

#include "state/game_state.h"

namespace dollvane::records {

/// At each title entry: seeds a first run, unless a saved game is marked. The caller starts the music.
void loadfirst(GameState& game);
/// At each title entry: builds the library of poses 301 to 500.
void loadsecond(GameState& game);

/// Fills the slots, the player's poses and the studio records with what a new game has. It stores nothing.
void seedFirstRun(GameState& game);

/// The record of an empty studio.
std::string blankStudioRecord();

}  // namespace dollvane::records
