#include "studio/studio.h"

#include "display/stage.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "studio/background_panel.h"
#include "studio/controls.h"
#include "studio/record.h"

namespace dollvane::studio {
namespace {

/// The record is read here alone. For the rest of the visit the fields are never older than it.
void enterStudio(GameState& game) {
  StudioFields& studio = game.studio;
  studio.spick = 0;
  studio.studioname.clear();
  studio.movemode = Flag::off;
  studio.viewmode = Flag::off;
  studio.studioslotshow = 1;
  getstudiostring(game);
  loadstudio(game);
  attachControls(game);
}

void attachCloseButton(display::Clip& panel) {
  panel["closebt"].onPress([&panel] { panel.gotoAndStop(shell::kPopupClosed); });
}

void storeOpenStudio(GameState& game) {
  if (game.shell.mapx == SceneId::studio) savestudiostring(game);
}

}  // namespace

void install(GameState& game) {
  shell::onScene(game, SceneId::studio, enterStudio);
  addBackgroundPanelScripts(game);
  for (const char* panel : {"closable-panel", "pose-panel"}) {
    game.stage.scripts().add(panel, shell::kPopupOpen, attachCloseButton);
  }
  game.hooks.beforeLeaving.push_back(storeOpenStudio);
}

}  // namespace dollvane::studio
