/*
 * Adds gems to the account and plays the gain clip over the scene. The amount is left in
 * `getgemsx` before the clip starts, because the prize text is filled in by a frame script that
 * runs further along the clip. The balance, the counter and the stored account do not wait for it,
 * so a scene without the clip still gets its gems.
 */
#include "home/gems.h"

#include "display/stage.h"
#include "home/home.h"
#include "records/save_store.h"
#include "shell/popup.h"
#include "shell/sound.h"
#include "state/numbers.h"

namespace dollvane::home {
namespace {

using display::Clip;

/// Where the gain animation waits for the player.
constexpr int kGainShownFrame = 11;
// The frames of the prize inside it.
constexpr int kPrizeStill = 2;
constexpr int kPrizeMoving = 3;

void closeGain(GameState& game) {
  Clip& gain = game.stage["getgemsgo"];
  gain["itemx.itemx"].gotoAndStop("end");
  shell::playsfx(game);
  gain.gotoAndPlay("close");
}

void showGain(GameState& game, Clip& gain) {
  Clip& prize = gain["itemx.itemx"];
  prize.gotoAndPlay(kPrizeMoving);
  for (const char* text : {"itemx.numx", "itemx.numxx"}) prize[text].setText(std::to_string(game.home.getgemsx));
  gain["closebt"].onPress(closeGain, game);
}

}  // namespace

void addGemScripts(GameState& game) {
  display::FrameScripts& scripts = game.stage.scripts();
  scripts.add("receiveitems", shell::kPopupOpen, [](Clip& gain) { gain["itemx.itemx"].gotoAndStop(kPrizeStill); });
  scripts.add("receiveitems", kGainShownFrame, showGain, game);
}

void getgems(GameState& game, int amount) {
  game.home.getgemsx = amount;
  game.account.gems = saturatedSum(game.account.gems, amount);
  if (Clip* gain = game.stage.find("getgemsgo")) gain->gotoAndPlay(shell::kPopupOpen);
  updategems(game);
  records::savex(game);
}

void updategems(GameState& game) {
  // The two counters belong to different scenes, so a path that is not found is skipped.
  for (const char* path : {"ui.gemsbt.gemsx", "wenzamain.gemsbt.gemsx"}) {
    if (Clip* counter = game.stage.find(path)) counter->setText(formatGems(game.account.gems));
  }
}

}  // namespace dollvane::home
