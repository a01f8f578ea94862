#include "wenza/results.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "display/stage.h"
#include "display/symbol.h"
#include "records/current_character.h"
#include "render/draw_character.h"
#include "render/render.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "shell/sound.h"
#include "state/numbers.h"
#include "wenza/catalogue.h"
#include "wenza/draw.h"
#include "wenza/tiers.h"
#include "wenza/view.h"

namespace dollvane::wenza {
namespace {

using display::Clip;

constexpr int kFramesPerStep = 5;

Clip& cardOf(GameState& game, int pull) { return game.stage["wenzas"].numbered("wenzax", pull); }

BestRarity rarityAtCursor(const WenzaFields& wenza) { return kTiers[wenza.wenzatype[wenza.wenzashow]].rarity; }

// The sequence

void finishShow(GameState& game) {
  game.stage["wenzas"].onTick(nullptr);
  game.stage["skipbt"].hide();
  Clip& bar = game.stage["wenzaresultbts"];
  bar.show();
  bar.gotoAndPlay(shell::kPopupOpen);
}

/// On to the next card, from the last flip-in to the first reveal, or from the last reveal to the end.
void moveOn(GameState& game) {
  WenzaFields& wenza = game.wenza;
  wenza.timer = kFramesPerStep;
  if (++wenza.wenzashow <= wenza.totalwenza) return;
  if (wenza.wenzapart == RevealPhase::reveal) return finishShow(game);
  wenza.wenzapart = RevealPhase::reveal;
  wenza.wenzashow = 1;
}

void wenzaResultsplay(GameState& game) {
  WenzaFields& wenza = game.wenza;
  if (wenza.pausewenza == Flag::on || --wenza.timer > 0) return;

  Clip& card = cardOf(game, wenza.wenzashow);
  if (wenza.wenzapart == RevealPhase::flipIn) {
    card.gotoAndPlay("show1");
    moveOn(game);
  } else if (wenza.gnew[wenza.wenzashow] == Flag::on || rarityAtCursor(wenza) != BestRarity::ordinary) {
    wenza.gchar = wenza.gshow[wenza.wenzashow];
    card.bringToFront();
    card.gotoAndPlay("show3");
    wenza.pausewenza = Flag::on;
    game.stage["skipbt"].hide();
  } else {
    shell::playsfx(game, SoundEffect::change);
    card.gotoAndPlay("show2");
    moveOn(game);
  }
}

void skipbtx(GameState& game) {
  for (int pull = 1; pull <= game.wenza.totalwenza; ++pull) cardOf(game, pull).gotoAndStop("end");
  finishShow(game);
}

// The reveal pop-up

void showCards(GameState& game, bool shown) {
  game.stage["wenzas"].setVisible(shown);
  game.stage["gresu"].setVisible(shown && inPortrait(game));
  game.stage["skipbt"].setVisible(shown);
}

void resumewenza(GameState& game) {
  game.wenza.pausewenza = Flag::off;
  cardOf(game, game.wenza.wenzashow).gotoAndStop("end");
  moveOn(game);
}

/// While the animation runs, a tap only brings it to its end.
void closeReveal(GameState& game) {
  Clip& animation = game.stage["revealgo.revealx"];
  if (animation.playing()) return animation.gotoAndStop("end");
  showCards(game, true);
  resumewenza(game);
  game.stage["revealgo"].gotoAndStop(shell::kPopupClosed);
}

SoundEffect fanfareOf(BestRarity rarity) {
  if (rarity == BestRarity::ordinary) return SoundEffect::starNormal;
  return rarity == BestRarity::fiveStars ? SoundEffect::star5 : SoundEffect::star6;
}

void showwenzachar(GameState& game) {
  const WenzaFields& wenza = game.wenza;
  const int pull = wenza.wenzashow;
  Clip& popup = game.stage["revealgo"];
  popup.gotoAndStop(shell::kPopupOpen);
  popup["closebt"].onPress(closeReveal, game);
  showCards(game, false);
  shell::playsfx(game, fanfareOf(rarityAtCursor(wenza)));

  showUnitLarge(game, wenza.gchar);
  game.wenza.unitstring = game.wenza.udata;
  Clip& animation = popup["revealx"];
  animation["namex.namex"].setText(game.character.namex);
  for (const char* byTier : {"starx", "lightx", "confettix"}) animation[byTier].gotoAndStop(wenza.wenzatype[pull]);
  animation["newx"].setVisible(wenza.gnew[pull] == Flag::on);
  popup["quotex.quotex"].setText(game.character.profilex);
}

// The ways out

/// The draw scene takes the price and draws.
void wenzaresbtx(GameState& game) {
  game.wenza.enoughgems = flagIf(checkPrice(game));
  if (game.wenza.enoughgems == Flag::off) return;
  game.wenza.restartwenza = Flag::on;
  shell::requestScene(game, SceneId::wenza);
}

void wenzareturnbtx(GameState& game) {
  game.wenza.restartwenza = Flag::off;
  shell::playMusic(game, game.account.bgmusic);
  shell::requestScene(game, SceneId::wenza);
}

// Setting up

/// Shows the pull's tier on both sides of a card, and on its face the name of the unit drawn, and whether it is new.
void fillSides(Clip& card, const WenzaFields& wenza, int pull, const std::string& name) {
  for (const char* side : {"talix", "wenzax"}) card[side].gotoAndStop(wenza.wenzatype[pull]);
  card["wenzax.namex.namex"].setText(name);
  card["wenzax.namex.newx"].setVisible(wenza.gnew[pull] == Flag::on);
}

void fillCard(GameState& game, int pull) {
  showUnitOnCard(game, game.wenza.gshow[pull], pull, RigKind::fullBody);
  fillSides(cardOf(game, pull), game.wenza, pull, game.character.namex);
}

void updatewenzachars(GameState& game) {
  arrangeScene(game, "wenzas");
  if (game.wenza.totalwenza == 1) game.stage["wenzas"].gotoAndStop("single");
  for (int pull = 1; pull <= kMostPulls; ++pull) {
    const bool drawn = pull <= game.wenza.totalwenza;
    cardOf(game, pull).setVisible(drawn);
    if (drawn) fillCard(game, pull);
  }
  showCards(game, true);
}

void fillBar(GameState& game) {
  Clip& bar = game.stage["wenzaresultbts"];
  bar.hide();
  bar["wenzabt"].gotoAndStop(game.wenza.totalwenza == 1 ? 1 : 2);
  bar["gemsx.gemsx"].setText(formatGems(game.account.gems));
  bar["starsx.starsx"].setText("+" + std::to_string(game.wenza.wenzastars));
  bar["starsx.starsxx"].setText(addComma(game.account.stars));
  bar["wenzabt"].onPress(wenzaresbtx, game);
  bar["returnbt"].onPress(wenzareturnbtx, game);
}

void setUp(GameState& game) {
  WenzaFields& wenza = game.wenza;
  wenza.firstwenza = Flag::off;
  updatewenzachars(game);
  fillBar(game);
  game.stage["skipbt"].onPress(skipbtx, game);

  wenza.wenzapart = RevealPhase::flipIn;
  wenza.wenzashow = 1;
  wenza.timer = 1;
  wenza.pausewenza = wenza.enoughgems = Flag::off;
  game.stage["wenzas"].onTick([&game] { wenzaResultsplay(game); });
}

// Ahead of the skip

constexpr char kAheadCard[] = "resultsahead";

/// What the cards placed ahead show, so that they are drawn again only when it changes.
struct CardsAhead {
  /// Of each pull: the unit, its tier, whether it is new, and where its card is.
  std::vector<std::tuple<int, int, Flag, display::Matrix>> pulls;
  QualityMode lag;
  bool operator==(const CardsAhead&) const = default;
};

/// The placement that places a card in the cards' panel at the frame that the panel shows.
const display::Placement* placementOf(const Clip& cards, int pull) {
  const std::string name = "wenzax" + std::to_string(pull);
  for (const display::Placement& each : cards.symbol().children) {
    if (each.name == name && each.on.contains(cards.frame())) return &each;
  }
  return nullptr;
}

/// While the cards are still being revealed, each of them as it is at its end, which a skip shows all at once.
void placeResultsAhead(GameState& game) {
  Clip& ahead = game.stage.ahead();
  const WenzaFields& wenza = game.wenza;
  std::optional<CardsAhead> wanted;
  const Clip* skip = game.shell.mapx == SceneId::results ? game.stage.find("skipbt") : nullptr;
  if (skip && skip->shown()) {
    wanted = CardsAhead{{}, game.account.lag};
    for (int pull = 1; pull <= wenza.totalwenza; ++pull) {
      wanted->pulls.emplace_back(wenza.gshow[pull], wenza.wenzatype[pull], wenza.gnew[pull],
                                 cardOf(game, pull).toStage());
    }
  }
  if (game.stage.aheadShows(kAheadCard, kMostPulls, wanted) || !wanted) return;

  // As the scene fills its cards, but leaving the working character, the render flags and the slot as they were.
  const render::WorkingCharacterKept kept(game);
  render::requestFullRedraw(game, RigKind::fullBody);
  const render::Passes passes = render::passesAsked(game.render);
  const Clip& cards = game.stage["wenzas"];
  for (int pull = 1; pull <= wenza.totalwenza; ++pull) {
    const display::Placement* placement = placementOf(cards, pull);
    if (!placement) continue;
    Clip& card = ahead.add(*placement, kAheadCard + std::to_string(pull));
    card.setMatrix(std::get<display::Matrix>(wanted->pulls[pull - 1]));
    card.kept<CardsAhead>() = *wanted;
    card.gotoAndStop("end");
    game.account.slot = wenza.gshow[pull];
    game.records.chartype = CharacterSource::catalogueUnit;
    records::getplayerstring(game);
    fillSides(card, wenza, pull, game.character.namex);
    render::drawCharacter(card["wenzax.char"], game.character, passes);
  }
}

}  // namespace

void addResultsScene(GameState& game) {
  shell::onScene(game, SceneId::results, setUp);
  game.stage.idles.add("results", [&game] { placeResultsAhead(game); });
  game.stage.scripts().add("wenzaresultx", "burst", showwenzachar, game);
}

}  // namespace dollvane::wenza
