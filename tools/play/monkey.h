#pragma once

namespace dollvane::play {

class Player;

/// Plays at random: touches, holds, drags, texts, keys and lifecycle events, the same ones for the same seed. Most
/// touches aim at something on the screen, so that it gets deep into the game. It leaves the game running.
void monkey(Player& player, int events);

}  // namespace dollvane::play
