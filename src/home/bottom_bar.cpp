/*
 * Wires four buttons to their scenes and marks the one for the current scene; pressing the button
 * of the scene already open does nothing.
 */
#include "home/bottom_bar.h"

#include "display/stage.h"
#include "shell/scenes.h"
#include "shell/sound.h"

namespace dollvane::home {
namespace {

/// From left to right.
constexpr struct {
  const char* button;
  SceneId scene;
} kPlaces[] = {
    {"homebt", SceneId::home}, {"studiobt", SceneId::studio}, {"wenzabt", SceneId::wenza}, {"lifebt", SceneId::life}};

void goTo(GameState& game, SceneId scene) {
  if (game.shell.mapx == scene) return;
  shell::requestScene(game, scene);
  shell::playsfx(game);
}

void setUpBar(GameState& game, display::Clip& bar) {
  // The collection has no button, so the third one, wenza, is marked for it. goTo compares the
  // real scene, so that button still leads out of the collection.
  const SceneId here = game.shell.mapx == SceneId::collection ? SceneId::wenza : game.shell.mapx;
  int number = 1;
  for (const auto& [button, scene] : kPlaces) {
    bar[button].onPress(goTo, game, scene);
    if (scene == here) bar["herex"].gotoAndStop(number);
    ++number;
  }
  bar["langx"].gotoAndStop(game.account.lang);
}

}  // namespace

void addBottomBarScripts(GameState& game) { game.stage.scripts().add("homebottombar", 1, setUpBar, game); }

}  // namespace dollvane::home
