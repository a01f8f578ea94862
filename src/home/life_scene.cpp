/*
 * Draws main slots 1 to 8 together in the life scene, and can draw them ahead of time while the
 * player is still at home. Both ways step `account.slot` through the eight, read each record into
 * the working character and draw it, so both have to put back what they borrowed. `placeLifeAhead`
 * runs from the stage's idle list and takes a snapshot of what the dolls depend on, so that
 * unchanged dolls are left alone.
 */
#include "home/life_scene.h"

#include <optional>
#include <utility>
#include <vector>

#include "display/stage.h"
#include "display/symbol.h"
#include "home/placement.h"
#include "records/current_character.h"
#include "render/render.h"
#include "shell/notice.h"
#include "shell/scenes.h"
#include "shell/text_entry.h"
#include "state/numbers.h"

namespace dollvane::home {
namespace {

constexpr int kLifeCharacters = 8;
constexpr double kMiddle = 250;

// The first eight rows must stay in slot order, because `dollPlacements` and `placeLifeAhead` find
// the doll of a slot at index `slot - 1`: slot 3 is `lchar3` at index 2. The rows after them are
// only placed by `arrange`.
constexpr struct {
  const char* name;
  Placement portrait;
  Placement landscape;
} kFormation[] = {
    {"lchar1", {kMiddle, 828, 1.7}, {kMiddle, 820, 2.1}}, {"lchar2", {74, 733, 1.5}, {-85, 762, 1.9}},
    {"lchar3", {425, 733, 1.5}, {585, 762, 1.9}},         {"lchar4", {166, 565, 1.2}, {84, 652, 1.65}},
    {"lchar5", {336, 565, 1.2}, {418, 652, 1.65}},        {"lchar6", {58, 435, 1}, {-185, 522, 1.35}},
    {"lchar7", {447, 435, 1}, {688, 522, 1.35}},          {"lchar8", {kMiddle, 403, 0.9}, {kMiddle, 475, 1.25}},
    {"lifetitle", {kMiddle, 70, 1}, {kMiddle, 80, 1.2}},  {"visitbox", {413, 794, 0.95}, {692, 890, 1.15}},
    {"lifeslot", {81, 794, 1.2}, {-200, 890, 1.35}},      {"updatedatabt", {85, 793, 0.95}, {-200, 890, 1.15}},
};

void arrange(GameState& game) {
  const bool portrait = game.account.layout == ScreenLayout::portrait;
  game.stage["botbarhome"].gotoAndStop(static_cast<int>(portrait ? ScreenLayout::portrait : ScreenLayout::wide));
  for (const auto& row : kFormation) (portrait ? row.portrait : row.landscape).applyTo(game.stage[row.name]);
}

void setUpLife(GameState& game) {
  updatelifename(game);
  updatelifechars(game);
  game.stage["updatedatabt"].onPress(shell::openTextEntry, game, TextEntryPurpose::accountName);
  for (const char* button : {"visitbox.friendbt", "visitbox.randombt"}) {
    game.stage[button].onPress(shell::showNotice, game, shell::Notice::notAvailableYet);
  }
}

constexpr char kAheadDoll[] = "lifeahead";

/// What the dolls placed ahead show, so that they are drawn again only when it changes.
struct DollsAhead {
  std::vector<std::string> records;
  ScreenLayout layout;
  QualityMode lag;
  display::Matrix place;
  // Compares every field, so one changed record, a new layout, another quality mode or a moved
  // root makes the whole set count as changed.
  bool operator==(const DollsAhead&) const = default;
};

/// The scene's placement in the root's symbol, and those of its eight in the scene's: the copies ahead are made from
/// them, so that they show the very art of the dolls that the scene will place.
std::pair<display::Matrix, std::vector<const display::Placement*>> dollPlacements(GameState& game) {
  const display::Clip& root = game.stage.root();
  const int frame = root.frameOf("life");
  for (const display::Placement& scene : root.symbol().children) {
    if (!scene.on.contains(frame)) continue;
    const display::Symbol& symbol = scene.symbol.get();
    std::vector<const display::Placement*> dolls;
    // The outer loop goes by slot, so the result is in slot order whatever the order of the
    // children in the symbol.
    for (int slot = 1; slot <= kLifeCharacters; ++slot) {
      for (const display::Placement& each : symbol.children) {
        if (each.name == kFormation[slot - 1].name) dolls.push_back(&each);
      }
    }
    // A scene without exactly eight matches is passed over. If none fits, the empty result makes
    // the caller's loop draw nothing.
    if (dolls.size() == kLifeCharacters) return {scene.matrix * symbol.origin, dolls};
  }
  return {};
}

}  // namespace

void addLifeScripts(GameState& game) {
  shell::onScene(game, SceneId::life, setUpLife);
  game.stage.idles.add("life", [&game] { placeLifeAhead(game); });
}

void placeLifeAhead(GameState& game) {
  display::Clip& ahead = game.stage.ahead();
  std::optional<DollsAhead> wanted;
  if (shell::atHome(game) && game.editor.custpage == CustomizerPage::closed) {
    wanted = DollsAhead{{}, game.account.layout, game.account.lag, game.stage.root().toStage()};
    for (int slot = 1; slot <= kLifeCharacters; ++slot) wanted->records.push_back(game.records.charstring[slot]);
  }
  // `aheadShows` is asked first, so it is called even when nothing is wanted.
  if (game.stage.aheadShows(kAheadDoll, kLifeCharacters, wanted) || !wanted) return;

  // As the scene draws its eight, but leaving the working character and the render flags as they were.
  const auto [scene, placements] = dollPlacements(game);
  // Has to stand before the lines below, which change the record source, the render flags and the
  // slot.
  const render::WorkingCharacterKept kept(game);
  game.records.chartype = CharacterSource::mainSlot;
  render::requestFullRedraw(game);
  game.render.playani = flagIf(game.account.lag == QualityMode::normal);
  const render::Passes passes = render::passesAsked(game.render);
  const bool portrait = game.account.layout == ScreenLayout::portrait;
  for (int slot = 1; slot <= std::ssize(placements); ++slot) {
    display::Clip& doll = ahead.add(*placements[slot - 1], kAheadDoll + std::to_string(slot));
    (portrait ? kFormation[slot - 1].portrait : kFormation[slot - 1].landscape).applyTo(doll);
    // `applyTo` has just set the doll's place within the scene; the product carries it through the
    // scene's placement and the root's to the stage.
    doll.setMatrix(wanted->place * scene * doll.matrix());
    doll.kept<DollsAhead>() = *wanted;
    game.account.slot = slot;
    records::getplayerstring(game);
    render::drawCharacter(doll, game.character, passes);
  }
}

void updatelifename(GameState& game) {
  if (game.shell.mapx != SceneId::life) return;
  const display::Clip& title = game.stage["lifetitle"];
  title["namex"].setText(game.account.accname);
  title["namexx"].setText(game.account.accname);
  title["starsx"].setText(addComma(game.account.stars));
}

void updatelifechars(GameState& game) {
  arrange(game);
  const int current = game.account.slot;
  game.records.chartype = CharacterSource::mainSlot;
  render::requestFullRedraw(game);
  for (int slot = 1; slot <= kLifeCharacters; ++slot) {
    game.account.slot = slot;
    game.render.playani = flagIf(game.account.lag == QualityMode::normal);
    records::getplayerstring(game);
    render::updatechar(game);
  }
  game.account.slot = current;
  // The loop leaves the character of slot 8 in the working fields, so the current slot is read
  // again once its number is back.
  records::readCurrentSlot(game);
}

}  // namespace dollvane::home
