/*
 * Sells a draw for gems and settles all its pulls before any is shown. The caller sets
 * `totalwenza` first, as price and number of pulls both come from it. `checkwenza` takes the gems,
 * and `gowenza` clears the last draw, makes the pulls, saves, and only then asks for the results
 * scene.
 */
#include "wenza/draw.h"

#include <algorithm>

#include "display/stage.h"
#include "platform/platform.h"
#include "records/save_store.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "shell/sound.h"
#include "state/numbers.h"
#include "state/random.h"
#include "wenza/tiers.h"

namespace dollvane::wenza {
namespace {

constexpr int kGemsPerPull = 10;
constexpr int kDrawMusic = 2;

// The product is taken in 64 bits, so it cannot overflow before it is cut to the range of an int.
int priceOf(int pulls) { return saturated(std::int64_t{pulls} * kGemsPerPull); }

void raise(int& count, int amount = 1) { count = saturatedSum(count, amount); }

/// The rarest tier has the lowest rolls.
int tierOfRoll(int roll) {
  // Each tier that the roll misses takes its share off. A roll of 20 becomes 19, 14 and then 4,
  // which is within the 20 percent of tier 3. Whatever is left falls to tier 1.
  int tier = kTierCount;
  while (tier > 1 && roll > kTiers[tier].percent) roll -= kTiers[tier--].percent;
  return tier;
}

void makePull(GameState& game, int pull) {
  WenzaFields& wenza = game.wenza;
  wenza.wenzarnd[pull] = 1 + randomBelow(game.platform, 100);
  const int tier = tierOfRoll(wenza.wenzarnd[pull]);
  const int unit = kTiers[tier].firstUnit + randomBelow(game.platform, wenza.maxstars[tier]);

  wenza.wenzatype[pull] = tier;
  wenza.gshow[pull] = unit;
  // This must come before the count is raised. A second copy within the same draw is therefore not
  // new.
  wenza.gnew[pull] = flagIf(wenza.unitx[unit] == 0);
  // The last rare pull is announced, not the rarest.
  if (kTiers[tier].rarity != BestRarity::ordinary) wenza.wenzabest = kTiers[tier].rarity;
  wenza.wenzastars += kTiers[tier].starPoints;

  raise(wenza.unitx[unit]);
  raise(game.account.totalpulls);
  if (tier == kTierCount) raise(game.account.total6stars);
}

void gowenza(GameState& game) {
  forgetPulls(game.wenza);
  for (int pull = 1; pull <= game.wenza.totalwenza; ++pull) makePull(game, pull);
  raise(game.account.stars, game.wenza.wenzastars);
  records::savex(game);
  records::savex3(game);

  const bool again = game.wenza.restartwenza == Flag::on;
  if (!again) shell::playMusic(game, kDrawMusic);
  game.wenza.firstwenza = Flag::on;
  shell::requestScene(game, SceneId::results, again ? shell::FadeSegment::gfadeout2 : shell::FadeSegment::gfadeout);
}

}  // namespace

bool checkPrice(GameState& game) {
  if (game.account.gems >= priceOf(game.wenza.totalwenza)) return true;
  game.stage["notenough"].gotoAndPlay(shell::kPopupOpen);
  return false;
}

void checkwenza(GameState& game) {
  game.platform.log("checkwenza");
  if (!checkPrice(game)) return;
  // The gems go before `gowenza` saves, so that the payment is stored with the prizes.
  game.account.gems -= priceOf(game.wenza.totalwenza);
  gowenza(game);
}

void forgetPulls(WenzaFields& wenza) {
  wenza.wenzarnd = {};
  wenza.wenzatype = {};
  wenza.gshow = {};
  std::ranges::fill(wenza.gnew, Flag::off);
  wenza.wenzabest = BestRarity::ordinary;
  wenza.wenzastars = 0;
}

}  // namespace dollvane::wenza
