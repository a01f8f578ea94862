/*
 * Plays the toast clip from the chosen message's label, and does nothing in a scene without that
 * clip.
 */
#include "shell/notice.h"

#include "display/stage.h"

namespace dollvane::shell {

void showNotice(GameState& game, Notice notice) {
  display::Clip* toast = game.stage.find("comingsoon");
  if (!toast) return;
  const bool second = notice == Notice::networkFailure;
  toast->gotoAndPlay(second ? "two" : "one");
  (*toast)["comingsoon"].gotoAndStop(second ? 2 : 1);
}

}  // namespace dollvane::shell
