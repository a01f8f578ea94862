// Ready-made characters, eight to a screen, to be copied onto the working character whole or in part.
#include <algorithm>
#include <optional>
#include <utility>

#include "community/community.h"
#include "display/symbol.h"
#include "editor/confirmation.h"
#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/stepper.h"
#include "editor/touch_layer.h"
#include "presets/presets.h"
#include "records/current_character.h"
#include "render/render.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "state/numbers.h"

namespace dollvane::editor {
namespace {

using display::Clip;

constexpr int kCardCount = 8;
constexpr int kFilledCard = 2;
constexpr int kLeftArrowMarker = 3;
constexpr int kRightArrowMarker = 4;

int screensOfCategory(const GameState& game) {
  return pagesFor(game.presets.maxpresets[game.editor.presettypepage], kCardCount);
}

bool hasLinks(const GameState& game) { return game.editor.presettypepage == kLinkedPresetCategory; }

/// Reads the preset on a card of this screen into the working character.
void readPreset(GameState& game, int card) {
  const int slot = std::exchange(game.account.slot, card + kCardCount * (game.editor.presetpage - 1));
  game.records.chartype = CharacterSource::preset;
  records::getplayerstring(game);
  game.records.chartype = CharacterSource::currentSlot;
  game.account.slot = slot;
}

void applyPreset(GameState& game) {
  game.records.docopy = Flag::on;
  readPreset(game, game.editor.ipick);
  game.records.docopy = Flag::off;

  panel(game)["channelbt"].setVisible(hasLinks(game));
  if (hasLinks(game)) game.community.glinkx = game.presets.plink;
  keepWholeCharacter(game);
}

void pickPreset(GameState& game, int card) {
  game.editor.ipick = card;
  confirmThen(game, ConfirmRequest::applyPreset, [&game] { applyPreset(game); });
}

/// The screens of all the categories make one ring.
void turnScreen(GameState& game, int by) {
  EditorFields& editor = game.editor;
  lightMarker(game, by < 0 ? kLeftArrowMarker : kRightArrowMarker);
  editor.presetpage += by;
  if (editor.presetpage < 1 || editor.presetpage > screensOfCategory(game)) {
    editor.presettypepage = stepped(editor.presettypepage, by, 1, kPresetCategoryCount);
    editor.presetpage = by < 0 ? screensOfCategory(game) : 1;
  }
  if (!hasLinks(game)) panel(game)["channelbt"].hide();
  updatecustinfo(game);
}

void updatecopy(GameState& game) {
  panel(game)["copyallx"].gotoAndStop(static_cast<int>(game.records.copystyle));
  panel(game)["copyallx.colorx"].gotoAndStop(static_cast<int>(game.records.colorstyle));
}

template <class Choice>
void cycle(Choice& choice, int by, Choice last) {
  choice = Choice{stepped(static_cast<int>(choice), by, 1, static_cast<int>(last))};
}

void stepScope(GameState& game, int by) {
  cycle(game.records.copystyle, by, CopyScope::pose);
  updatecopy(game);
}

void stepColourMode(GameState& game) {
  cycle(game.records.colorstyle, +1, CopyColourMode::coloursOnly);
  updatecopy(game);
}

void closeChooser(GameState& game) { panel(game)["presetpages"].gotoAndStop(shell::kPopupClosed); }

void chooseCategory(GameState& game, int category) {
  game.editor.presettypepage = category;
  game.editor.presetpage = 1;
  updatecustinfo(game);
  panel(game)["channelbt"].hide();
  closeChooser(game);
}

void openChooser(GameState& game) {
  Clip& chooser = panel(game)["presetpages"];
  chooser.gotoAndStop(shell::kPopupOpen);
  chooser["closebt"].onPress(closeChooser, game);
  chooser["closebt2"].onPress(closeChooser, game);

  TouchLayer buttons(chooser, "touchpresetbt");
  for (int category = 1; category <= kPresetCategoryCount; ++category) {
    Clip& button = chooser.numbered("presetbt", category);
    button["iconx"].gotoAndStop(category);
    button["titlex"].setText(presets::categoryTitle(game, category));
    button["chosen"].setVisible(category == game.editor.presettypepage);
    buttons.add(button.name(), chooseCategory, game, category);
  }
}

/// Reads the preset, and writes its name and creator on the card.
void fillCard(GameState& game, Clip& card, int number) {
  readPreset(game, number);
  card.gotoAndStop(kFilledCard);
  card["namex"].setText(game.character.namex);
  card["creatorx"].setText(game.character.creatorx);
}

int cardsOnScreen(const GameState& game) {
  const EditorFields& editor = game.editor;
  return std::min(kCardCount, game.presets.maxpresets[editor.presettypepage] - kCardCount * (editor.presetpage - 1));
}

void drawCard(GameState& game, int number) {
  Clip& card = panel(game).numbered("presetx", number);
  card.setVisible(number <= game.editor.maxpresets);
  panel(game).numbered("presetbt", number).setVisible(card.visible());
  if (!card.visible()) return;

  fillCard(game, card, number);
  game.render.ii = number;
  render::updatechar(game);
}

constexpr char kAheadCard[] = "presetsahead";

/// What the cards placed ahead show, so that they are drawn again only when it changes.
struct CardsAhead {
  int category = 0;
  int screen = 0;
  display::Matrix place;
  bool operator==(const CardsAhead&) const = default;
};

/// The placement of the presets page in the panel's symbol, and that of each of its cards in the page's: the ahead
/// copies are made from them, so that they show the very art of the cards that the page will place.
struct CardPlacements {
  display::Matrix page;
  std::vector<const display::Placement*> cards;
};

CardPlacements cardPlacements(GameState& game) {
  const Clip& panel = editor::panel(game);
  const int frame = panel.frameOf(pageInfo(CustomizerPage::presets).frame.label);
  for (const display::Placement& page : panel.symbol().children) {
    if (!page.on.contains(frame)) continue;
    const display::Symbol& symbol = page.symbol.get();
    CardPlacements found{page.matrix * symbol.origin, {}};
    for (int card = 1; card <= kCardCount; ++card) {
      const auto named = [&](const display::Placement& each) { return each.name == "presetx" + std::to_string(card); };
      const auto placement = std::find_if(symbol.children.begin(), symbol.children.end(), named);
      if (placement != symbol.children.end()) found.cards.push_back(&*placement);
    }
    if (found.cards.size() == kCardCount) return found;
  }
  return {};
}

}  // namespace

void placePresetsAhead(GameState& game) {
  Clip& ahead = game.stage.ahead();
  const EditorFields& editor = game.editor;
  // The page opens on the screen that it showed last, from the tool bar or the page bar. Only the built-in characters
  // never change; the player's own would have to be read each time to be sure.
  std::optional<CardsAhead> wanted;
  if (shell::atHome(game) && editor.custpage != CustomizerPage::presets &&
      editor.presettypepage != kStoragePresetCategory) {
    wanted = {editor.presettypepage, editor.presetpage, panel(game).toStage()};
  }
  if (game.stage.aheadShows(kAheadCard, kCardCount, wanted) || !wanted) return;

  // As the page draws its cards, but leaving the working character, the render flags and the presets' fields as they
  // were.
  const CardPlacements placements = cardPlacements(game);
  const render::WorkingCharacterKept kept(game);
  const PresetFields presets = game.presets;
  render::requestFullRedraw(game, RigKind::bust);
  const render::Passes passes = render::passesAsked(game.render);
  for (int number = 1; number <= std::min<int>(cardsOnScreen(game), std::ssize(placements.cards)); ++number) {
    Clip& card = ahead.add(*placements.cards[number - 1], kAheadCard + std::to_string(number));
    card.setMatrix(wanted->place * placements.page * card.matrix());
    card.kept<CardsAhead>() = *wanted;
    fillCard(game, card, number);
    render::drawCharacter(card["char"], game.character, passes);
  }
  game.presets = presets;
}

void setUpPresetsPage(GameState& game) {
  Clip& page = panel(game);
  page["channelbt"].onPress(community::openCreatorLink, game);
  page["touchpresetbt"].onRelease([&page] { page["presetsel"].gotoAndStop("none"); });
  updatecopy(game);

  TouchLayer buttons(page, "touchpresetbt");
  for (int card = 1; card <= kCardCount; ++card) buttons.add("presetbt" + std::to_string(card), pickPreset, game, card);
  buttons.add("mainpresetbt", openChooser, game);
  buttons.add("copycolorbt", stepColourMode, game);
  buttons.add("presetcopyleftbt", stepScope, game, -1);
  buttons.add("presetcopyrightbt", stepScope, game, +1);
  buttons.add("presetleftbt", turnScreen, game, -1);
  buttons.add("presetrightbt", turnScreen, game, +1);
}

void drawPresetsPage(GameState& game) {
  EditorFields& editor = game.editor;
  const int category = editor.presettypepage;
  editor.maxpresetspage = screensOfCategory(game);
  editor.maxpresets = cardsOnScreen(game);

  editor.changepreset = Flag::off;
  render::requestFullRedraw(game, RigKind::bust);
  for (int card = 1; card <= kCardCount; ++card) drawCard(game, card);
  editor.changepreset = Flag::on;
  render::requestFullRedraw(game);
  records::readCurrentSlot(game);

  Clip& bar = panel(game)["presetpagex"];
  bar["namex"].gotoAndStop(category);
  bar["titlex"].setText(presets::categoryTitle(game, category));
  bar["pagex"].setText(outOf(editor.presetpage, editor.maxpresetspage));
  panel(game)["channelbt"].parent()->gotoAndStop(static_cast<int>(game.account.layout));
}

}  // namespace dollvane::editor
