/*
 * Runs the studio's background panel: one tab picks a picture, another sets the gradient and its
 * colours. A touch changes the studio's fields first, then the controls and the backdrop are
 * redrawn from them. closebtx() stores the result in the record.
 */
#include "studio/background_panel.h"

#include "colour/colour.h"
#include "display/stage.h"
#include "home/home.h"
#include "shell/popup.h"
#include "studio/record.h"

namespace dollvane::studio {
namespace {

using display::Clip;

constexpr int kTabCount = 5;
constexpr int kPicturesPerPage = 8;

home::Background backgroundOf(GameState& game) {
  return {game.studio.sbgx, game.studio.sgrad, game.studio.sgradalpha, game.studio.scol};
}

home::PictureGrid gridOf(GameState& game) {
  return {game.stage["studiobg"], kPicturesPerPage, game.limits.maxbg, game.studio.bgpage};
}

void closebtx(GameState& game) {
  game.stage["studiobg"].gotoAndStop(shell::kPopupClosed);
  savestudiostring(game);
}

void bgblocker1x(GameState& game) {
  const home::PictureGrid grid = gridOf(game);
  // 0 means that no picture was touched, so the choice stays as it was.
  if (const int picture = grid.touched()) game.studio.sbgx = picture;
  grid.followArrows();
  grid.show(game.studio.sbgx);
  updatestudiobg(game);
}

/// The panel always opens on this tab, so it also attaches what all the tabs share.
void setUpPictures(GameState& game, Clip& panel) {
  // Turns to the page of the current picture, so that the panel opens with the choice in view.
  gridOf(game).turnTo(game.studio.sbgx);
  gridOf(game).show(game.studio.sbgx);
  panel["bgblocker1"].onPress(bgblocker1x, game);
  panel["closebt"].onPress(closebtx, game);
  for (int tab = 1; tab <= kTabCount; ++tab) {
    // Tabs sit on consecutive frames: tab 1 on kPopupOpen itself, tab 5 four frames later.
    panel.numbered("bgpagebt", tab).onPress([&panel, tab] { panel.gotoAndStop(shell::kPopupOpen + tab - 1); });
  }
}

void showGradient(GameState& game) {
  home::showGradientControls(game.stage["studiobg"], backgroundOf(game));
  updatestudiobg(game);
}

void bgblocker3x(GameState& game) {
  Clip& panel = game.stage["studiobg"];
  if (const int layer = home::touchedColourButton(panel)) {
    // Layer 1 maps to kStudioBackgroundSlot itself, hence the minus 1. The picker is handed
    // showGradient() to redraw with, and the return skips the arrows for this touch.
    return colour::openBackgroundPicker(game, colour::kStudioBackgroundSlot + layer - 1, panel, showGradient);
  }
  home::followGradientArrows(panel, backgroundOf(game));
  showGradient(game);
}

void setUpGradient(GameState& game, Clip& panel) {
  showGradient(game);
  panel["bgblocker3"].onPress(bgblocker3x, game);
}

}  // namespace

void updatestudiobg(GameState& game) { home::drawBackground(game.stage["sbg"], backgroundOf(game)); }

void addBackgroundPanelScripts(GameState& game) {
  game.stage.scripts().add("studio-backgrounds", "pictures", setUpPictures, game);
  game.stage.scripts().add("studio-backgrounds", "gradient", setUpGradient, game);
}

}  // namespace dollvane::studio
