#pragma once

#include "state/game_state.h"

namespace dollvane::shell {

/// The stretches of the fade clip that can be played. Each takes the touches while it shows.
enum class FadeSegment {
  fadeout,      ///< Covers the scene, then switches to `goscene`.
  fadein,       ///< Uncovers the new scene.
  loadnext,     ///< The waiting overlay of a web request. It holds until another segment is played.
  loadfadeout,  ///< Clears the waiting overlay.
  gfadeout,     ///< The star of a fresh draw, by `wenzabest`; then it switches.
  gfadeout2,    ///< The same for a draw made again.
  gfadein,      ///< Uncovers the draw's results.
};

/// Starts a segment at once, whatever the fade was doing.
void playFade(GameState& game, FadeSegment segment);

/// Fades out and switches to a scene. A later request replaces an earlier one.
void requestScene(GameState& game, SceneId scene, FadeSegment fade = FadeSegment::fadeout);
/// Switches at once, without a fade-out. The scene's clips are gone when it returns.
void jumpToScene(GameState& game, SceneId scene);

/// Has `setUp` run on every visit to a scene. By then the scene's objects exist, `mapx` names it, the request is
/// cleared and the fade-in has started, so a set-up may request the next scene.
void onScene(GameState& game, SceneId scene, void (*setUp)(GameState&));

inline bool atHome(const GameState& game) { return game.shell.mapx == SceneId::home; }

void addSceneScripts(GameState& game);

}  // namespace dollvane::shell
