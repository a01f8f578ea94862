#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// Plays an effect once, over any that are still sounding.
void playsfx(GameState& game, SoundEffect effect = SoundEffect::click);

/// Loops a track from its beginning, in place of the one that is playing. Track 0 is silence.
void playMusic(GameState& game, int track);

/// Brings the track and the newest effect to the volumes of the options.
void applyVolumes(GameState& game);

}  // namespace dollvane::shell
