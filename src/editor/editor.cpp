/*
 * Ties the customizer to the game: it registers the page scripts and hooks, has an idle task place
 * presets ahead, and stores an open page's edits before the player leaves.
 */
#include "editor/editor.h"

#include "editor/page_bar.h"
#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/pose_code.h"
#include "editor/undo_bar.h"
#include "shell/scenes.h"

namespace dollvane::editor {
namespace {

void storeOpenPage(GameState& game) {
  if (!shell::atHome(game) || game.editor.custpage == CustomizerPage::closed) return;
  // Ends the hold first, so that no held step changes the character after it is stored.
  endHold(game);
  storeEdits(game);
}

}  // namespace

void install(GameState& game) {
  addPageScripts(game);
  addPageBarScripts(game);
  addUndoBarScripts(game);
  game.hooks.updatecustinfo = updatecustinfo;
  game.hooks.checkposecount = checkposecount;
  game.hooks.beforeLeaving.push_back(storeOpenPage);
  game.stage.idles.add("presets", [&game] { placePresetsAhead(game); });
}

}  // namespace dollvane::editor
