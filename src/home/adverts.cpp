/*
 * Runs the rewarded video, the interstitial and the game's own advert picture, and pays gems for
 * the first two. Two flags in game.home, adready and adcomplete, decide whether a video may start;
 * setUpAdverts sets them afresh, and the video's notifications move them on. A press on the offer
 * attaches a listener and loads the video, which is shown once it reports that it has loaded.
 * Interstitials are started by a countdown in checkshowad, and the picture is polled on every
 * tick.
 */
#include "home/adverts.h"

#include "display/stage.h"
#include "home/home.h"
#include "platform/adverts.h"
#include "platform/platform.h"
#include "shell/popup.h"
#include "shell/scenes.h"

namespace dollvane::home {
namespace {

using display::Clip;
using platform::AdvertEvent;
using platform::AdvertKind;

constexpr int kVideoGems = 2000;
constexpr int kInterstitialGems = 300;
constexpr int kStepsBetweenInterstitials = 10;

constexpr int kOfferLoading = 4;
constexpr int kOverlayHidden = 1;
constexpr int kOverlayShown = 2;

constexpr char kNoVideos[] = "Reward Video Ads not supported";

// Rewarded videos

/// The pairs that `adready` and `adcomplete` form.
struct RewardedAdState {
  Flag adready;
  Flag adcomplete;
};
constexpr RewardedAdState kUntested{Flag::off, Flag::off};
// The one pair that lets a video start: startadbtx wants adready on, and handleRewardedVideoAd
// wants adcomplete off. The other three pairs each fail one of these tests.
constexpr RewardedAdState kStartable{Flag::on, Flag::off};
constexpr RewardedAdState kBusyOrSpent{Flag::off, Flag::on};
constexpr RewardedAdState kLoaded{Flag::on, Flag::on};

void setState(GameState& game, RewardedAdState state) {
  game.home.adready = state.adready;
  game.home.adcomplete = state.adcomplete;
}

/// A notification may arrive in a scene that has no offer.
void showOffer(GameState& game, int frame) {
  if (Clip* offer = game.stage.find("watchadgo")) offer->gotoAndStop(frame);
}

// Touches neither the flags nor the listener, so a video that is already loading goes on and can
// still show and pay after the player closes the offer.
void closeOffer(GameState& game) {
  showOffer(game, shell::kPopupClosed);
  if (shell::atHome(game)) game.stage["char"].show();
}

void endVideo(GameState& game, RewardedAdState state) {
  setState(game, state);
  closeOffer(game);
  // Detaching the listener makes the first ending final. Otherwise a Dismissed that came after
  // Reward would set the state back to kStartable and allow a second payment.
  if (game.home.rewardedVideoAd) game.home.rewardedVideoAd->listen(nullptr);
}

void hearVideo(GameState& game, platform::Advert& video, AdvertEvent event, int errorCode) {
  switch (event) {
    case AdvertEvent::Loaded: video.show(); return setState(game, kLoaded);
    case AdvertEvent::Show: return setState(game, kBusyOrSpent);
    case AdvertEvent::Dismissed:
    // Without a reward the video may be started again at once. Reward and Error end in
    // kBusyOrSpent instead, which lasts until setUpAdverts runs again.
    case AdvertEvent::FailedToShow: return endVideo(game, kStartable);
    case AdvertEvent::Reward: getgems(game, kVideoGems); return endVideo(game, kBusyOrSpent);
    case AdvertEvent::Error:
      game.platform.log("Error" + std::to_string(errorCode));
      return endVideo(game, kBusyOrSpent);
  }
}

void handleRewardedVideoAd(GameState& game) {
  if (game.home.adcomplete == Flag::on) return;
  if (!game.home.rewardedVideoAd || !game.platform.adverts().rewardedVideosSupported()) {
    game.platform.log(kNoVideos);
    return endVideo(game, kBusyOrSpent);
  }
  showOffer(game, kOfferLoading);
  // Set before loading, so that a second press on the start button finds adready off and does
  // nothing.
  setState(game, kBusyOrSpent);
  platform::Advert& video = *game.home.rewardedVideoAd;
  // The listener has to be in place before load, or an early notification would be lost. It refers
  // to the advert, which game.home holds.
  video.listen([&game, &video](AdvertEvent event, int errorCode) { hearVideo(game, video, event, errorCode); });
  video.load();
}

void startadbtx(GameState& game) {
  if (game.home.adready == Flag::on) handleRewardedVideoAd(game);
}

void setUpOffer(GameState& game, Clip& offer) {
  offer["closebt"].onPress(closeOffer, game);
  offer["closebt2"].onPress(closeOffer, game);
  offer["startadbt"].onPress(startadbtx, game);
  // Visible for every pair except kStartable. It is worked out when this frame is set up and does
  // not follow later changes.
  offer["spentx"].setVisible(game.home.adready == Flag::off || game.home.adcomplete == Flag::on);
  if (shell::atHome(game)) game.stage["char"].hide();
}

// Interstitials

void hearInterstitial(GameState& game, platform::Advert& interstitial, AdvertEvent event) {
  if (event == AdvertEvent::Show) return;
  // Whatever is neither Show nor Loaded, such as a dismissal or an error, takes the overlay away.
  if (event != AdvertEvent::Loaded) return game.stage["adload"].gotoAndStop(kOverlayHidden);
  game.stage["adload"].gotoAndStop(kOverlayShown);
  // Paid on loading, before the advert is shown, so a later failure to show does not take the gems
  // back.
  getgems(game, kInterstitialGems);
  interstitial.show();
}

void createInterstitial(GameState& game) {
  platform::AdvertService& service = game.platform.adverts();
  if (!service.supported()) return;
  game.stage["adload"].gotoAndStop(kOverlayShown);
  // Kept in game.home because the listener refers to the advert after this function has returned.
  game.home.interstitial = service.create(AdvertKind::Interstitial);
  platform::Advert& advert = *game.home.interstitial;
  advert.setUnitId(game.settings.interstitialAdUnit);
  advert.listen([&game, &advert](AdvertEvent event, int) { hearInterstitial(game, advert, event); });
  advert.load();
}

void setUpOverlay(GameState& game, Clip& overlay) {
  overlay["closebt"].onPress([&] {
    quickshow(game);
    overlay.gotoAndStop(kOverlayHidden);
  });
}

// The game's own picture

void followService(GameState& game, Clip& picture) {
  platform::AdvertService& service = game.platform.adverts();
  const std::optional<double> progress = service.pictureProgress();
  picture.gotoAndStop(progress ? kOverlayShown : kOverlayHidden);
  // Without progress there is no picture, so its bar and close button are left alone. A progress
  // of 0.25 draws the bar at a quarter of its width.
  if (!progress) return;
  picture["progressx"].setScale(*progress, 1);
  picture["closebt"].onPress([&service] { service.closePicture(); });
}

}  // namespace

void addAdvertScripts(GameState& game) {
  display::FrameScripts& scripts = game.stage.scripts();
  scripts.add("watchuppop", shell::kPopupOpen, setUpOffer, game);
  scripts.add("adload", kOverlayShown, setUpOverlay, game);
  game.stage.ticks.add("advert picture", [&game] { followService(game, game.stage["advertx"]); });
}

void setUpAdverts(GameState& game) {
  platform::AdvertService& service = game.platform.adverts();
  setState(game, kUntested);
  if (!service.supported()) {
    game.platform.log(kNoVideos);
    return setState(game, kBusyOrSpent);
  }
  if (service.networkSupported()) {
    service.setUpNetwork();
    service.initialise([] {});  // Nothing waits for it.
  } else {
    setState(game, kBusyOrSpent);
  }
  if (!service.rewardedVideosSupported()) return;
  game.home.rewardedVideoAd = service.create(AdvertKind::RewardedVideo);
  game.home.rewardedVideoAd->setUnitId(game.settings.rewardedAdUnit);
  // Changes adready alone. After network setup this gives kStartable; without a network adcomplete
  // is still on, and handleRewardedVideoAd returns at once.
  game.home.adready = Flag::on;
}

void gemsbtx(GameState& game) { showOffer(game, shell::kPopupOpen); }

void checkshowad(GameState& game) {
  // After a reset to 10, nine calls count down to 1 and return; the tenth reaches 0 and starts an
  // interstitial. The count restarts even if the service is not supported.
  if (--game.home.showad >= 1) return;
  createInterstitial(game);
  game.home.showad = kStepsBetweenInterstitials;
}

}  // namespace dollvane::home
