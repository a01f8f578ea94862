/*
 * Shows the units of one tier ten to a page, with one picked unit drawn large. The link between
 * cards and units is `unitsaddnum`, the number just before the page's first unit: drawing, marking
 * and tapping all add the card's number to it. `setUp` fills a page before it picks a unit,
 * because the pick takes its stars and its mark from the page. Presses on the blocker go to one
 * handler, which looks for what lies under the finger.
 */
#include "wenza/collection.h"

#include "display/stage.h"
#include "home/home.h"
#include "render/render.h"
#include "shell/scenes.h"
#include "state/numbers.h"
#include "wenza/catalogue.h"
#include "wenza/tiers.h"
#include "wenza/view.h"

namespace dollvane::wenza {
namespace {

using display::Clip;

constexpr int kCardsPerPage = 10;

int pagesOf(const WenzaFields& wenza, int tier) { return pagesFor(wenza.maxstars[tier], kCardsPerPage); }

bool owns(const WenzaFields& wenza, int unit) { return wenza.unitx[unit] > 0; }

// The pick outlives a page turn, so a page without the picked unit shows no mark.
void markPickedCard(GameState& game) {
  Clip& panel = game.stage["gcollect"];
  for (int card = 1; card <= kCardsPerPage; ++card) {
    panel.numbered("gslot", card)["selx"].setVisible(game.wenza.unitsaddnum + card == game.wenza.unitpick);
  }
}

void updatecollectionchars(GameState& game, int tier, int page) {
  WenzaFields& wenza = game.wenza;
  wenza.starpage = tier;
  wenza.unitpage = page;
  wenza.maxunitpage = pagesOf(wenza, tier);
  // Tier 2 starts at unit 51, so its page 3 gives 51 - 1 + 2 * 10 = 70, and the cards stand for
  // units 71 to 80.
  wenza.unitsaddnum = kTiers[tier].firstUnit - 1 + (page - 1) * kCardsPerPage;

  Clip& panel = game.stage["gcollect"];
  for (int card = 1; card <= kCardsPerPage; ++card) {
    const int unit = wenza.unitsaddnum + card;
    Clip& face = panel.numbered("gslot", card);
    face.setVisible(owns(wenza, unit));
    panel["unknown"].numbered("unknown", card).setVisible(!face.visible());
    if (!face.visible()) continue;
    showUnitOnCard(game, unit, card, RigKind::bust);
    face.gotoAndStop(tier);
    // The working character is the unit just read for this card, so its name has to be taken
    // before the next card replaces it.
    face["namex"].setText(game.character.namex);
  }
  markPickedCard(game);

  Clip& bar = panel["collectionui"];
  bar.gotoAndStop(tier);
  bar["starx"].gotoAndStop(tier);
  bar["pagex"].setText(std::to_string(page) + "/" + std::to_string(wenza.maxunitpage));
}

void updatemaincollectchar(GameState& game, int unit) {
  WenzaFields& wenza = game.wenza;
  wenza.unitpick = unit;
  showUnitLarge(game, unit);
  // `udata` changes with the next unit that is shown, so the record of the pick is kept apart.
  wenza.unitstring = wenza.udata;

  Clip& panel = game.stage["gcollect"];
  // A pick comes from the page on show, so the tier of the page is also the tier of the unit.
  fillNameBox(panel["rarebox"], game.character.namex, wenza.starpage);
  panel["obtainedx.numx"].setText("x" + std::to_string(wenza.unitx[unit]));
  markPickedCard(game);
  game.render.openslots = SlotIconMode::collectionSlot;
  render::updatesloticonsgo(game);
}

/// Past either end of a tier come the pages of its neighbour.
void turnPage(GameState& game, int step) {
  const WenzaFields& wenza = game.wenza;
  const int page = wenza.unitpage + step;
  if (page >= 1 && page <= wenza.maxunitpage) return updatecollectionchars(game, wenza.starpage, page);
  const int tier = stepped(wenza.starpage, step, 1, kTierCount);
  // Forward enters the new tier at its first page, back at its last, so paging runs on in either
  // direction.
  updatecollectionchars(game, tier, step > 0 ? 1 : pagesOf(wenza, tier));
}

void collectionblockerx(GameState& game) {
  Clip& panel = game.stage["gcollect"];
  Clip& bar = panel["collectionui"];
  if (bar["starleftbt"].underFinger()) return turnPage(game, -1);
  if (bar["starrightbt"].underFinger()) return turnPage(game, 1);
  for (int tier = 1; tier <= kTierCount; ++tier) {
    if (bar.numbered("starbt", tier).underFinger()) return updatecollectionchars(game, tier, 1);
  }
  for (int card = 1; card <= kCardsPerPage; ++card) {
    const int unit = game.wenza.unitsaddnum + card;
    // A press on a unit with no copies is ignored.
    if (panel.numbered("gslot", card).underFinger() && owns(game.wenza, unit)) return updatemaincollectchar(game, unit);
  }
}

void setUp(GameState& game) {
  game.home.specialslot = SlotRequest::none;
  arrangeScene(game, "gcollect");
  updatecollectionchars(game, 1, 1);
  // Unit 1 is picked even if the player has none, and its count then reads x0.
  updatemaincollectchar(game, 1);
  game.stage["gcollect.gslotx.bt"].onPress(home::openSlots, game, SlotRequest::storeUnit);
  game.stage["gcollect.collectionblocker"].onPress(collectionblockerx, game);
}

}  // namespace

void addCollectionScene(GameState& game) { shell::onScene(game, SceneId::collection, setUp); }

}  // namespace dollvane::wenza
