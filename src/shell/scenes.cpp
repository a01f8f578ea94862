#include "shell/scenes.h"

#include "display/stage.h"
#include "records/save_store.h"
#include "shell/sound.h"

namespace dollvane::shell {
namespace {

/// In the order of FadeSegment.
constexpr const char* kFadeLabels[] = {"fadeout",  "fadein",    "loadnext", "loadfadeout",
                                       "gfadeout", "gfadeout2", "gfadein"};

// The frames of the fade clip on which something happens.
constexpr int kCoveredFrames[] = {11, 60, 92};
constexpr int kStarFrames[] = {42, 74};
constexpr int kFanfareFrame = 82;

/// The scene's label on the main timeline; empty for what is no scene to switch to.
std::string labelOf(SceneId scene) {
  switch (scene) {
    case SceneId::title: return "title";
    case SceneId::home: return "home";
    case SceneId::featured: return "featuredchars";
    case SceneId::life: return "life";
    case SceneId::wenza: return "wenza";
    case SceneId::collection: return "collection";
    case SceneId::results: return "wenzaani";
    case SceneId::studio: return "studio";
    default: return "";
  }
}

/// The switch frame holds no scene, so moving there destroys all of the one being left.
void exitmap(GameState& game) { game.stage.root().gotoAndStop("none"); }

/// As a script of the main timeline, this has returned before the new scene's script runs.
void joinmap(GameState& game) {
  records::savex(game);
  if (const std::string label = labelOf(game.shell.goscene); !label.empty()) {
    game.shell.mapx = game.shell.goscene;
    game.stage.root().gotoAndStop(label);
  }
  game.shell.goscene = SceneId::none;
  playFade(game, game.wenza.firstwenza == Flag::on ? FadeSegment::gfadein : FadeSegment::fadein);
}

void showStar(GameState& game, display::Clip& fade) {
  fade["starx"].gotoAndStop(static_cast<int>(game.wenza.wenzabest));
}

void playFanfare(GameState& game) {
  switch (game.wenza.wenzabest) {
    case BestRarity::ordinary: return playsfx(game, SoundEffect::starNormal);
    case BestRarity::fiveStars: return playsfx(game, SoundEffect::lucky5);
    case BestRarity::sixStars: return playsfx(game, SoundEffect::lucky6);
  }
}

}  // namespace

void playFade(GameState& game, FadeSegment segment) {
  game.stage["fadex"].gotoAndPlay(kFadeLabels[static_cast<int>(segment)]);
}

void requestScene(GameState& game, SceneId scene, FadeSegment fade) {
  game.shell.goscene = scene;
  playFade(game, fade);
}

void jumpToScene(GameState& game, SceneId scene) {
  game.shell.goscene = scene;
  exitmap(game);
}

void onScene(GameState& game, SceneId scene, void (*setUp)(GameState&)) {
  game.stage.scripts().add("game", labelOf(scene), setUp, game);
}

void addSceneScripts(GameState& game) {
  display::FrameScripts& scripts = game.stage.scripts();
  scripts.add("game", "none", joinmap, game);
  for (const int frame : kCoveredFrames) scripts.add("fade", frame, exitmap, game);
  for (const int frame : kStarFrames) scripts.add("fade", frame, showStar, game);
  scripts.add("fade", kFanfareFrame, playFanfare, game);
}

}  // namespace dollvane::shell
