/*
 * Switches a scene's clips to their landscape frames, leaving them alone in portrait, and fills
 * the name ribbons.
 */
#include "wenza/view.h"

#include "display/stage.h"

namespace dollvane::wenza {

void arrangeScene(GameState& game, std::string_view panel) {
  if (inPortrait(game)) return;
  constexpr int kLandscape = 2;
  constexpr int kLandscapeBar = 3;
  display::Clip& main = game.stage[panel];
  main.gotoAndStop(kLandscape);
  // The objects beside the panel belong to its parent, which has frames of its own.
  main.parent()->gotoAndStop(kLandscape);
  if (display::Clip* bar = game.stage.find("botbarhome")) bar->gotoAndStop(kLandscapeBar);
}

void fillNameBox(display::Clip& box, const std::string& name, int tier) {
  box["namex"].setText(name);
  box["namexx"].setText(name);
  box["starx"].gotoAndStop(tier);
}

}  // namespace dollvane::wenza
