#pragma once

#include <functional>

namespace dollvane::play {

class Player;

/// Plays at random: touches, holds, drags, texts, keys and lifecycle events, the same ones for the same seed. Most
/// touches aim at a button that it has seldom tried, so that it gets deep into the game. It leaves the game running.
/// `enough` is asked after each event, and may end the play early.
void monkey(Player& player, int events, const std::function<bool()>& enough = {});

/// Taps its way from wherever the game is to the home scene with nothing open. Throws if no tap leads there.
void goHome(Player& player);

}  // namespace dollvane::play
