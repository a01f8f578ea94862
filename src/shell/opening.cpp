/*
 * Chains the opening through frame scripts, each step moving a clip to the frame that triggers the
 * next. startUp() prepares the screen, openingstart() begins the fade, changeload() moves the root
 * to "loaddata" at the fade's tenth frame, and load() reads the records and goes on to the title.
 */
#include "shell/opening.h"

#include <algorithm>

#include "display/stage.h"
#include "platform/platform.h"
#include "records/save_store.h"
#include "shell/screen.h"
#include "shell/sound.h"

namespace dollvane::shell {
namespace {

constexpr int kIntroEnd = 60;
constexpr int kLoadingFadeCovers = 10;

/// A tap and the end of the intro both lead here; the first of them counts.
void openingstart(GameState& game) {
  if (game.shell.endopening == Flag::on) return;
  game.shell.endopening = Flag::on;
  game.stage["fadexx"].gotoAndPlay("loadstart");
  game.stage["opentouchx"].remove();
}

void startUp(GameState& game) {
  resetFields(game);
  const auto [width, height] = game.platform.screen().deviceSize();
  // Long side over short side, so 1920 by 1080 gives about 1.78 however the device is held. The
  // inner max prevents a division by zero.
  game.shell.phonesize = static_cast<double>(std::max(width, height)) / std::max(1, std::min(width, height));
  applyQuality(game);
  changelayout(game);
  game.stage["opentouchx"].onPress(openingstart, game);
}

void changeload(GameState& game) { game.stage.root().gotoAndStop("loaddata"); }

void load(GameState& game) {
  records::loadall(game);
  // Repeated because the loaded records may hold another layout than the one startUp() applied.
  changelayout(game);
  game.stage.root().gotoAndStop("title");
}

}  // namespace

void addOpeningScripts(GameState& game) {
  display::FrameScripts& scripts = game.stage.scripts();
  scripts.add("game", "load", startUp, game);
  scripts.add("intro", kIntroEnd, openingstart, game);
  scripts.add("loading-fade", kLoadingFadeCovers, changeload, game);
  scripts.add("game", "loaddata", load, game);
}

void deleteAllAndRestart(GameState& game) {
  playMusic(game, 0);
  records::resetdata(game);
  game.stage.root().gotoAndStop("load");
}

}  // namespace dollvane::shell
