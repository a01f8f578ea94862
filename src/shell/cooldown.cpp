/*
 * Runs the wait as a per-frame countdown that removes its own tick at zero.
 */
#include "shell/cooldown.h"

#include "display/stage.h"

namespace dollvane::shell {
namespace {

// Five seconds at 30 frames a second: 5 * 30 = 150.
constexpr int kCooldownFrames = 150;
constexpr const char* kCountdown = "updatedatatimer";

void updatedatatimer(GameState& game) {
  if (coolingDown(game)) --game.community.datatimer;
  if (!coolingDown(game)) game.stage.ticks.remove(kCountdown);
}

}  // namespace

void adddatatime(GameState& game) {
  game.community.datatimer = kCooldownFrames;
  game.stage.ticks.add(kCountdown, [&game] { updatedatatimer(game); });
}

}  // namespace dollvane::shell
