/*
 * Registers the scripts of the home and life scenes and of their panels, then fills the hooks
 * through which code can reach home functions without calling them by name.
 */
#include "home/home.h"

#include "home/adverts.h"
#include "home/background_panel.h"
#include "home/bottom_bar.h"
#include "home/camera.h"
#include "home/gems.h"
#include "home/home_scene.h"
#include "home/life_scene.h"
#include "home/slots_panel.h"
#include "home/tutorial.h"

namespace dollvane::home {

void install(GameState& game) {
  addHomeScripts(game);
  addLifeScripts(game);
  addBottomBarScripts(game);
  addCameraScripts(game);
  addTutorialScripts(game);
  addSlotsPanelScripts(game);
  addBackgroundPanelScripts(game);
  addGemScripts(game);
  addAdvertScripts(game);

  // `updatecustinfo`, which home scripts call through the same table, is not set by this function.
  game.hooks.quickhide = quickhide;
  game.hooks.quickshow = quickshow;
  game.hooks.translate = translate;
  game.hooks.updatelayout = updatelayout;
  game.hooks.updatelifename = updatelifename;
  game.hooks.updatelifechars = updatelifechars;
}

}  // namespace dollvane::home
