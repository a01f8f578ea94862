#pragma once

#include "state/game_state.h"

namespace dollvane::records {

// Saving and loading. Whatever changes a stored field calls the writer of its group; the player never saves by hand.
// A forced write stores every key set since the last one, all or none. If the device refuses it, the error is logged
// and the keys go with the next forced write; the first refusal after a write that succeeded calls the hook
// `saveRefused`.
//
// Only fields and the store are touched here. Music, the screen's layout and the timeline are the caller's.

/// The account record and the gift flags, while a saved game is marked. The write is not forced.
void savex(GameState& game);
/// Colour memory, main slots and the player's poses. This writer and those below force the write.
void savex1(GameState& game);
/// Export history, friend list and owned units.
void savex3(GameState& game);
/// Studio records.
void savex4(GameState& game);
/// The feed.
void savex5(GameState& game);

/// What savex1 stores and the storage slots, as one write, so that a character moved between the two kinds of slot
/// cannot be lost.
void saveSlots(GameState& game);
/// The full save: marks a saved game and stores every key, as one write.
void saveAll(GameState& game);
/// For exit, a closed window and going to the background: savex, and then a forced write of all that is pending.
void saveBeforeLeaving(GameState& game);

/// Reads a saved game, if the store holds one, into fields that have their start values. What a missing or short key
/// lacks takes its first-run value, and options are brought into their ranges. A store holds a saved game when it is
/// marked so, or when it holds its records under a mark other than that of a delete-all. Where the store was found
/// damaged, `records.damage` tells what came back. The caller then applies a landscape `layout` and moves to the
/// title.
void loadall(GameState& game);

/// Delete-all: unmarks the saved game, in the fields and on the device, and sets `endopening` back. The caller stops
/// the music and starts the opening again.
void resetdata(GameState& game);

}  // namespace dollvane::records
