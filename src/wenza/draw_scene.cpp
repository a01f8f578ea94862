/*
 * Runs the scene that offers draws of one or `kMostPulls` pulls. `setUp` connects the buttons and
 * then takes one of two paths: with `restartwenza` on it goes straight into another draw,
 * otherwise it fills in the gems, totals and banner. Both draw buttons go through `wenzabtx`,
 * which leaves the price check and the pulls to `checkwenza`.
 */
#include "wenza/draw_scene.h"

#include <algorithm>
#include <numeric>

#include "display/stage.h"
#include "home/home.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "shell/sound.h"
#include "state/numbers.h"
#include "wenza/catalogue.h"
#include "wenza/draw.h"
#include "wenza/tiers.h"
#include "wenza/view.h"

namespace dollvane::wenza {
namespace {

using display::Clip;

void updatestars(GameState& game) {
  arrangeScene(game, "wenzamain");
  Clip& panel = game.stage["wenzamain"];
  panel["wenzabt2"].gotoAndStop(2);

  const WenzaFields& wenza = game.wenza;
  // Counts different units, not copies: counts of 3, 0 and 1 make two collected.
  const auto collected = std::ranges::count_if(wenza.unitx, [](int copies) { return copies > 0; });
  const int total = std::accumulate(wenza.maxstars.begin(), wenza.maxstars.end(), 0);
  panel["starsx.starsx"].setText(addComma(game.account.stars));
  panel["totalx"].setText("Total Wenza: " + addComma(game.account.totalpulls));
  panel["total6"].setText("6-Star Pulls: " + addComma(game.account.total6stars));
  panel["collectedx"].setText("Collected " + std::to_string(collected) + "/" + std::to_string(total));
}

void updatewenzapreview(GameState& game) {
  game.render.playani = Flag::on;
  // The banner position counts from 1, so position 3 shows unit 401 + 3 - 1 = 403.
  showUnitLarge(game, kTiers[kTierCount].firstUnit + game.wenza.wenzapreviewshow - 1);
  fillNameBox(game.stage["wenzamain.bannerx.namex"], game.character.namex, kTierCount);
}

void stepBanner(GameState& game, int step) {
  game.wenza.wenzapreviewshow = stepped(game.wenza.wenzapreviewshow, step, 1, game.wenza.maxstars[kTierCount]);
  updatewenzapreview(game);
}

void wenzabtx(GameState& game, int pulls) {
  // `checkwenza` reads the number of pulls from here, so it has to be set first.
  game.wenza.totalwenza = pulls;
  checkwenza(game);
}

void helpbtx(GameState& game) { game.stage["wenzahelp"].gotoAndStop(shell::kPopupOpen); }

void setUpHelp(Clip& help) {
  for (const char* button : {"closebt", "closebt2"}) {
    // The handler holds a reference to the pop-up, which therefore has to live as long as its
    // buttons can be pressed.
    help[button].onPress([&help] { help.gotoAndStop(shell::kPopupClosed); });
  }
}

void collectionbtx(GameState& game) {
  shell::requestScene(game, SceneId::collection);
  shell::playsfx(game);
}

void setUp(GameState& game) {
  forgetPulls(game.wenza);
  game.wenza.wenzapreviewshow = 1;

  Clip& panel = game.stage["wenzamain"];
  panel["helpbt"].onPress(helpbtx, game);
  panel["wenzabt1"].onPress(wenzabtx, game, 1);
  panel["wenzabt2"].onPress(wenzabtx, game, kMostPulls);
  panel["collectionbt"].onPress(collectionbtx, game);
  panel["leftbt"].onPress(stepBanner, game, -1);
  panel["rightbt"].onPress(stepBanner, game, 1);
  panel["gemsbt.bt"].onPress(home::gemsbtx, game);

  // The results scene turns this on after its own price check, and off again when the player
  // returns without drawing. The totals and banner are skipped, as the scene is left at once.
  if (game.wenza.restartwenza == Flag::on) return checkwenza(game);
  home::updategems(game);
  updatestars(game);
  updatewenzapreview(game);
}

}  // namespace

void addDrawScene(GameState& game) {
  shell::onScene(game, SceneId::wenza, setUp);
  // The close buttons are connected by a script on the pop-up's open frame, not by `setUp`.
  game.stage.scripts().add("helpguidewenza", shell::kPopupOpen, setUpHelp);
}

}  // namespace dollvane::wenza
