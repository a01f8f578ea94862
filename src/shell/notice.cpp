#include "shell/notice.h"

#include "display/stage.h"

namespace dollvane::shell {

void showNotice(GameState& game, Notice notice) {
  if (display::Clip* toast = game.stage.find("comingsoon")) {
    toast->gotoAndPlay(notice == Notice::networkFailure ? "two" : "one");
  }
}

}  // namespace dollvane::shell
