#include "community/creator_link.h"

#include "community/community.h"
#include "display/stage.h"
#include "home/home.h"
#include "platform/platform.h"
#include "shell/popup.h"
#include "shell/scenes.h"

namespace dollvane::community {
namespace {

void closethis(GameState& game) {
  home::quickshow(game);
  game.stage["videolinkx"].gotoAndStop(shell::kPopupClosed);
}

void golink(GameState& game) {
  game.platform.openLink(game.community.glinkx);
  closethis(game);
}

void setUpPopup(GameState& game, display::Clip& popup) {
  game.home.specialslot = SlotRequest::creatorLink;
  home::updateslotthumbail(game);
  game.home.specialslot = SlotRequest::none;
  home::quickhide(game);

  popup["charpreview.namexx"].setText(popup["charpreview.namex"].text());
  popup["chx"].gotoAndStop(shell::atHome(game) ? 2 : 1);
  popup["linkx"].setText(game.community.glinkx);
  popup["linkbt"].onPress(golink, game);
  popup["closebt"].onRelease(closethis, game);
  popup["closebt2"].onPress(closethis, game);
}

}  // namespace

void addCreatorLinkScripts(GameState& game) {
  game.stage.scripts().add("watchvideox", shell::kPopupOpen, setUpPopup, game);
}

void openCreatorLink(GameState& game) { game.stage["videolinkx"].gotoAndStop(shell::kPopupOpen); }

}  // namespace dollvane::community
