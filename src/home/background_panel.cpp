/*
 * Lets the player choose the home background, its gradient and the music through one
 * touch-catching clip. A press changes the account's fields directly, and then refresh redraws
 * both the scene behind and the panel from them. The only state outside the account is the grid's
 * page, which is kept in game.home.
 */
#include "home/background_panel.h"

#include "colour/colour.h"
#include "display/stage.h"
#include "home/home.h"
#include "shell/popup.h"
#include "shell/sound.h"
#include "state/numbers.h"

namespace dollvane::home {
namespace {

using display::Clip;

constexpr int kCardsPerPage = 12;
constexpr int kFirstCreditedBackground = 25;
constexpr char kBackgroundCredit[] = "Dollvane";

Background homeBackground(GameState& game) {
  AccountFields& account = game.account;
  return {account.bg, account.bggrad, account.bggradalpha, account.bgcol};
}

// Built anew for each use; the page survives between presses because the grid works on
// game.home.bgpage itself.
PictureGrid cards(GameState& game) {
  return {game.stage["homebgs"], kCardsPerPage, game.limits.maxbg, game.home.bgpage};
}

std::string bgname(int picture) {
  const std::string name = "BG #" + std::to_string(picture);
  // Picture 24 shows its number alone, and picture 25 is the first with the credit.
  return picture < kFirstCreditedBackground ? name : name + " by: " + kBackgroundCredit;
}

std::string trackName(const GameState& game) {
  if (game.account.bgmusic == 0) return "None";
  return "#" + std::to_string(game.account.bgmusic) + "/" + std::to_string(game.limits.maxmusic);
}

void uibg(GameState& game) {
  Clip& panel = game.stage["homebgs"];
  cards(game).show(game.account.bg);
  showGradientControls(panel, homeBackground(game));
  panel["musicx.numx"].setText(trackName(game));
  panel["bgnamex"].setText(bgname(game.account.bg));
}

void refresh(GameState& game) {
  updatebg(game);
  uibg(game);
}

void changemusic(GameState& game, int step) {
  game.account.bgmusic = stepped(game.account.bgmusic, step, 0, game.limits.maxmusic);
  shell::playMusic(game, game.account.bgmusic);
}

void bgblockerx(GameState& game) {
  Clip& panel = game.stage["homebgs"];
  if (const int layer = touchedColourButton(panel)) {
    // A colour button takes the whole press. Layer 1 maps to kHomeBackgroundSlot itself and layer
    // 3 to two slots further; refresh goes along so that the picker can have both views redrawn.
    return colour::openBackgroundPicker(game, colour::kHomeBackgroundSlot + layer - 1, panel, refresh);
  }
  // Read before the arrows can turn the page, so the touch counts on the page that was on screen.
  if (const int picture = cards(game).touched()) game.account.bg = picture;
  cards(game).followArrows();
  followGradientArrows(panel, homeBackground(game));
  if (panel["musicleftbt"].underFinger()) changemusic(game, -1);
  if (panel["musicrightbt"].underFinger()) changemusic(game, 1);
  refresh(game);
}

void closePanel(GameState& game) {
  quickshow(game);
  game.stage["homebgs"].gotoAndStop(shell::kPopupClosed);
}

void setUpPanel(GameState& game, Clip& panel) {
  panel["closebt"].onPress(closePanel, game);
  panel["closebt2"].onPress(closePanel, game);
  panel["bgblocker"].onPress(bgblockerx, game);
  // Must come before uibg, which draws whatever page is set; the panel thus opens where the chosen
  // picture is.
  cards(game).turnTo(game.account.bg);
  quickhide(game);
  uibg(game);
}

}  // namespace

void addBackgroundPanelScripts(GameState& game) {
  game.stage.scripts().add("bghomeopen", shell::kPopupOpen, setUpPanel, game);
}

void updatebg(GameState& game) { drawBackground(game.stage["bghome"], homeBackground(game)); }

}  // namespace dollvane::home
