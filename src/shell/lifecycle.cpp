#include "shell/lifecycle.h"

#include "display/stage.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "records/save_store.h"
#include "shell/scenes.h"
#include "shell/screen.h"
#include "shell/sound.h"

namespace dollvane::shell {
namespace {

constexpr int kFrameRate = 30;

/// The account record waits for the next forced write, and the open page keeps its steps in the working character:
/// a process that ends, or is ended in the background, would lose both.
void storeEverything(GameState& game) {
  for (const Hooks::Hook hook : game.hooks.beforeLeaving) hook(game);
  records::saveBeforeLeaving(game);
}

void handleDeactivate(GameState& game) {
  storeEverything(game);
  if (atHome(game)) game.hooks.quickhide(game);
  game.platform.sound().stopMusic();
  game.platform.sound().stopEffect();
  game.platform.screen().setQuality(platform::Quality::Low);
  game.platform.screen().setFrameRate(0);
}

void handleActivate(GameState& game) {
  if (atHome(game)) {
    game.hooks.quickshow(game);
    if (game.community.returngems == Flag::on) game.hooks.claimPendingGift(game);
  }
  applyQuality(game);
  playMusic(game, game.shell.musicpick);
  game.stage["adload"].gotoAndStop(1);
  game.platform.screen().setFrameRate(kFrameRate);
}

}  // namespace

void followLifecycle(GameState& game) {
  game.stage.lifecycle.add("shell", [&game](platform::Lifecycle change) {
    switch (change) {
      case platform::Lifecycle::Background: return handleDeactivate(game);
      case platform::Lifecycle::Foreground: return handleActivate(game);
      case platform::Lifecycle::Closing: return storeEverything(game);
    }
  });
}

void exitGame(GameState& game) {
  storeEverything(game);
  game.platform.screen().exit();
}

}  // namespace dollvane::shell
