/*
 * Wires the shell together: each part registers its scripts or handlers, and a press handler shows
 * a ripple at the touch. The handler holds a reference to the game state, which must therefore
 * outlive it.
 */
#include "shell/shell.h"

#include "display/stage.h"
#include "shell/lifecycle.h"
#include "shell/opening.h"
#include "shell/options.h"
#include "shell/scenes.h"
#include "shell/screen.h"
#include "shell/store_notices.h"
#include "shell/terms.h"
#include "shell/text_entry.h"
#include "shell/title.h"

namespace dollvane::shell {
namespace {

void tappinz(GameState& game) {
  if (game.editor.custpage == CustomizerPage::face2) return;
  display::Clip& ripple = game.stage["gocir"];
  // One clip serves all presses, so a new touch restarts the ripple and moves it.
  ripple.gotoAndPlay(1);
  ripple.setPosition(game.stage.touchPoint());
  ripple.bringToFront();
}

}  // namespace

void install(GameState& game) {
  addBackdropScript(game);
  addOpeningScripts(game);
  addTitleScripts(game);
  addSceneScripts(game);
  addTermsScripts(game);
  addOptionsScripts(game);
  addTextEntryScripts(game);
  addStoreNoticeScripts(game);
  followLifecycle(game);
  game.stage.presses.add("tappinz", [&game] { tappinz(game); });
}

}  // namespace dollvane::shell
