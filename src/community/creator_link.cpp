#include "community/creator_link.h"

#include "community/community.h"
#include "display/stage.h"
#include "home/home.h"
#include "platform/platform.h"
#include "platform/web_address.h"
#include "shell/popup.h"
#include "shell/scenes.h"

namespace dollvane::community {
namespace {

/// The frames of the caption over the link.
enum { kVideo = 1, kChannel, kNoBrowser };

void closethis(GameState& game) {
  game.home.specialslot = SlotRequest::none;
  home::quickshow(game);
  game.stage["videolinkx"].gotoAndStop(shell::kPopupClosed);
}

void golink(GameState& game) {
  if (platform::isWebAddress(game.community.glinkx)) game.platform.openLink(game.community.glinkx);
  closethis(game);
}

void setUpPopup(GameState& game, display::Clip& popup) {
  // The opener's request steers the preview onto the pop-up's rig; at home the preview then redraws the home character.
  home::updateslotthumbail(game);
  home::quickhide(game);

  popup["charpreview.namexx"].setText(popup["charpreview.namex"].text());
  // The browser opens nothing else, so a button would promise what it cannot do.
  const bool opens = platform::isWebAddress(game.community.glinkx);
  popup["chx"].gotoAndStop(!opens ? kNoBrowser : shell::atHome(game) ? kChannel : kVideo);
  popup["linkx"].setText(game.community.glinkx);
  popup["linkbt"].setVisible(opens);
  popup["linkbt"].onPress(golink, game);
  popup["closebt"].onRelease(closethis, game);
  // On release, like the other: at 4:3 the button stands over the zoom panel, whose eye would take the release.
  popup["closebt2"].onRelease(closethis, game);
  // The request is answered: what draws while the pop-up is open draws onto the scene's own rigs.
  game.home.specialslot = SlotRequest::none;
}

}  // namespace

void addCreatorLinkScripts(GameState& game) {
  game.stage.scripts().add("watchvideox", shell::kPopupOpen, setUpPopup, game);
}

void openCreatorLink(GameState& game) {
  game.home.specialslot = SlotRequest::creatorLink;
  game.stage["videolinkx"].gotoAndStop(shell::kPopupOpen);
}

}  // namespace dollvane::community
