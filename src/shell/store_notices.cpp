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
  const int older = damage.charactersFromCopy;
  const int lost = kMainSlotCount + kStorageSlotCount - damage.characters;
  std::string text;
  if (older > 0) {
    text = (older == 1 ? "One of them is" : std::to_string(older) + " of them are") +
           " as they were when the game last started. ";
  }
  if (lost > 0 && damage.characters > 0) {
    text += lost == 1 ? "The other one could not be read and starts afresh."
                      : "The other " + std::to_string(lost) + " could not be read and start afresh.";
  }
  if (!text.empty()) return text;
  const Recovered parts[] = {damage.poses, damage.colours, damage.account, damage.studio, damage.history};
  for (const Recovered part : parts) {
    if (part != Recovered::whole) return "Here is what else came back, and from where.";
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
  dialog["keptx"].setVisible(damage.fileSetAside == Flag::on);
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
