#include "shell/store_notices.h"

#include "display/stage.h"
#include "shell/popup.h"
#include "shell/sound.h"

namespace dollvane::shell {
namespace {

std::string countText(const StoreDamage& damage) {
  const std::string all = std::to_string(kMainSlotCount + kStorageSlotCount);
  if (damage.characters == kMainSlotCount + kStorageSlotCount) return "All " + all + " characters came back";
  if (damage.characters == 0) return "No character could be read";
  return std::to_string(damage.characters) + " of " + all + " characters came back";
}

std::string copyText(const StoreDamage& damage) {
  const std::string some = std::to_string(damage.charactersFromCopy);
  if (damage.charactersFromCopy > 0) {
    return (damage.charactersFromCopy == 1 ? "One of them is" : some + " of them are") +
           " as they were when the game last started.";
  }
  const Recovered parts[] = {damage.characterRecords, damage.poses,  damage.colours,
                             damage.account,          damage.studio, damage.history};
  for (const Recovered part : parts) {
    if (part != Recovered::whole) return "What could not be read is as the list shows.";
  }
  return "Everything could still be read.";
}

void tellDamage(GameState& game) {
  StoreDamage& damage = game.records.damage;
  if (damage.untold == Flag::off) return;
  damage.untold = Flag::off;
  display::Clip& dialog = game.stage["damagex"];
  dialog.gotoAndStop(kPopupOpen);
  dialog.bringToFront();
  dialog["countx"].setText(countText(damage));
  dialog["copyx"].setText(copyText(damage));
  const std::pair<const char*, Recovered> states[] = {
      {"charsstate", damage.characterRecords}, {"posesstate", damage.poses},   {"gemsstate", damage.account},
      {"coloursstate", damage.colours},        {"studiostate", damage.studio}, {"historystate", damage.history}};
  for (const auto& [name, recovered] : states) dialog[name].gotoAndStop(static_cast<int>(recovered));
  dialog["okbt"].onPress([&game, &dialog] {
    playsfx(game);
    dialog.gotoAndStop(kPopupClosed);
  });
}

}  // namespace

void showSaveRefused(GameState& game) {
  display::Clip* toast = game.stage.find("savenotice");
  if (!toast) return;
  toast->gotoAndPlay("show");
  toast->bringToFront();
}

void addStoreNoticeScripts(GameState& game) {
  game.stage.scripts().add("game", "title", tellDamage, game);
  game.hooks.saveRefused = showSaveRefused;
}

}  // namespace dollvane::shell
