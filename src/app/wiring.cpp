/*
 * Hands the one shared game state to each feature's install function; the colour page, for one,
 * gets its set-up scripts only through its call here.
 */
#include "app/wiring.h"

#include "colour/colour.h"
#include "community/community.h"
#include "editor/editor.h"
#include "home/home.h"
#include "presets/presets.h"
#include "shell/shell.h"
#include "studio/studio.h"
#include "wenza/wenza.h"

namespace dollvane::app {

void wire(GameState& game) {
  shell::install(game);
  home::install(game);
  editor::install(game);
  colour::install(game);
  presets::install(game);
  wenza::install(game);
  studio::install(game);
  community::install(game);
}

}  // namespace dollvane::app
