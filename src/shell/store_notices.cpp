#include "shell/store_notices.h"

#include <algorithm>

#include "display/stage.h"
#include "records/store_damage.h"
#include "shell/popup.h"
#include "shell/sound.h"

namespace dollvane::shell {
namespace {

constexpr char kSinceLastStart[] = " when the game last started, from the copy kept then.";
constexpr char kKeptText[] = "The damaged file is kept aside, untouched.";

/// Whether not one kind of data came back, so that the game begins again as on its first start.
bool nothingCameBack(const StoreDamage& damage) {
  const Recovered parts[] = {damage.characterRecords, damage.poses,  damage.colours,
                             damage.account,          damage.studio, damage.history};
  return std::ranges::all_of(parts, [](Recovered part) { return part == Recovered::none; });
}

/// Counts the characters that the player has, not the blank slots; a slot that could not be read counts as one.
std::string countText(const StoreDamage& damage) {
  const int all = damage.characters + damage.charactersLost;
  if (damage.charactersLost == 0) return "All " + std::to_string(all) + " characters came back";
  if (damage.characters == 0) return "No character could be read";
  return std::to_string(damage.characters) + " of " + std::to_string(all) + " characters came back";
}

/// What became of the characters beyond their count: which are older, and which start afresh.
std::string charactersText(const StoreDamage& damage) {
  const int older = damage.charactersFromCopy;
  const int lost = damage.charactersLost;
  if (older > 0 && older == damage.characters && lost == 0) {
    return "All of them are as they were" + std::string(kSinceLastStart);
  }
  if (damage.characterRecords == Recovered::none) {
    return "Every character starts afresh. Here is what else came back, and from where.";
  }
  std::string text;
  if (older > 0) {
    text = (older == 1 ? "One of them is as it was" : std::to_string(older) + " of them are as they were") +
           kSinceLastStart;
  }
  if (lost > 0) {
    text += text.empty() ? "" : " ";
    text += lost == 1 ? "The other one could not be read and starts afresh."
                      : "The other " + std::to_string(lost) + " could not be read and start afresh.";
  }
  return text;
}

std::string copyText(const StoreDamage& damage) {
  if (std::string text = charactersText(damage); !text.empty()) return text;
  // A run of blank slots from the copy counts no character, but its row still says where it came from.
  const Recovered parts[] = {damage.characterRecords, damage.poses,  damage.colours,
                             damage.account,          damage.studio, damage.history};
  if (std::ranges::any_of(parts, [](Recovered part) { return part != Recovered::whole; })) {
    return "Here is what else came back, and from where.";
  }
  return "Everything could still be read.";
}

/// A window wider than tall shows the design space smaller, and has room for the dialog larger.
void fitToScreen(display::Clip& fit) {
  const display::Box shown = fit.stage().visibleArea();
  fit.gotoAndStop(shown.width() > shown.height() ? 2 : 1);
}

void showReport(display::Clip& sheet, const StoreDamage& damage) {
  sheet.gotoAndStop(damage.fileSetAside == Flag::on ? "damaged" : "missing");
  sheet["countx"].setText(countText(damage));
  sheet["copyx"].setText(copyText(damage));
  const std::pair<const char*, Recovered> states[] = {
      {"charsstate", damage.characterRecords}, {"posesstate", damage.poses},   {"gemsstate", damage.account},
      {"coloursstate", damage.colours},        {"studiostate", damage.studio}, {"historystate", damage.history}};
  for (const auto& [name, recovered] : states) sheet[name].gotoAndStop(static_cast<int>(recovered));
}

void tellDamage(GameState& game) {
  StoreDamage& damage = game.records.damage;
  if (damage.untold == Flag::off) return;
  damage.untold = Flag::off;
  display::Clip& dialog = game.stage["damagex"];
  dialog.gotoAndStop(kPopupOpen);
  dialog.bringToFront();
  display::Clip& fit = dialog["fitx"];
  fitToScreen(fit);
  fit.onTick([&fit] { fitToScreen(fit); });
  display::Clip& sheet = fit["sheetx"];
  if (nothingCameBack(damage)) {
    sheet.gotoAndStop("unread");
    const bool kept = damage.fileSetAside == Flag::on;
    sheet["copyx"].setText(std::string("The game starts afresh, as on its very first start.") +
                           (kept ? std::string(" ") + kKeptText : ""));
  } else {
    showReport(sheet, damage);
  }
  sheet["okbt"].onPress([&game, &dialog] {
    playsfx(game);
    records::damageTold(game);
    dialog.gotoAndStop(kPopupClosed);
  });
}

}  // namespace

void showSaveRefused(GameState& game) {
  display::Clip* toast = game.stage.find("savenotice");
  if (!toast) return;
  toast->gotoAndPlay("show");
  toast->bringToFront();
  // The frames are the screen layouts, each placing it clear of the headings and buttons of that layout's dialogs.
  (*toast)["placex"].gotoAndStop(static_cast<int>(game.account.layout));
}

void addStoreNoticeScripts(GameState& game) {
  game.stage.scripts().add("game", "title", tellDamage, game);
  game.hooks.saveRefused = showSaveRefused;
}

}  // namespace dollvane::shell
