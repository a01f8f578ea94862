#include "home/life_scene.h"

#include "display/stage.h"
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

}  // namespace

void addLifeScripts(GameState& game) { shell::onScene(game, SceneId::life, setUpLife); }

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
  records::readCurrentSlot(game);
}

}  // namespace dollvane::home
