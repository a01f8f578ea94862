/*
 * Runs the terms pop-up. The script of its open frame wires the buttons and sets the tick, whose
 * clip frame is itself the record of consent, read back as a Flag. On the title the play button
 * needs the tick, then saves and requests the home scene; elsewhere it only closes the pop-up.
 */
#include "shell/terms.h"

#include "display/stage.h"
#include "records/save_store.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "shell/sound.h"

namespace dollvane::shell {
namespace {

display::Clip& tick(GameState& game) { return game.stage["termsx.agreex"]; }
bool agreed(GameState& game) { return Flag{tick(game).frame()} == Flag::on; }
void setAgreed(GameState& game, bool on) { tick(game).gotoAndStop(static_cast<int>(flagIf(on))); }

void closeTerms(GameState& game) { game.stage["termsx"].gotoAndStop(kPopupClosed); }

void agreebtx(GameState& game) {
  // With a marked saved game, setUpTerms has set the tick and it can't be taken off.
  if (game.account.firsttime == SavedGame::marked) return;
  playsfx(game);
  setAgreed(game, !agreed(game));
}

void playbtx(GameState& game) {
  if (game.shell.mapx != SceneId::title) return closeTerms(game);
  if (!agreed(game)) return;
  closeTerms(game);
  playsfx(game);
  records::saveAll(game);
  requestScene(game, SceneId::home);
}

void setUpTerms(GameState& game, display::Clip& terms) {
  terms["closebt"].onPress(closeTerms, game);
  terms["agreebt"].onPress(agreebtx, game);
  terms["playbt"].onPress(playbtx, game);
  setAgreed(game, game.account.firsttime == SavedGame::marked);
}

}  // namespace

void addTermsScripts(GameState& game) { game.stage.scripts().add("terms", kPopupOpen, setUpTerms, game); }

void openTerms(GameState& game) { game.stage["termsx"].gotoAndStop(kPopupOpen); }

}  // namespace dollvane::shell
