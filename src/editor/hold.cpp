// Work that goes on for as long as a finger stays down.
#include "editor/pages.h"
#include "editor/panel.h"
#include "shell/popup.h"

namespace dollvane::editor {
namespace {

constexpr std::string_view kRelease = "editor hold";

}  // namespace

void startHold(GameState& game, std::function<void()> everyFrame) {
  display::Clip& blocker = game.stage["holdblocker"];
  blocker.gotoAndStop(shell::kPopupOpen);
  blocker.onTick(std::move(everyFrame));
  // The stage hears the release even when a notice or a fade lies over the blocker.
  game.stage.releases.add(kRelease, [&game] { endHold(game); });
}

void endHold(GameState& game) {
  if (!game.stage.releases.has(kRelease)) return;
  game.stage.releases.remove(kRelease);
  display::Clip* blocker = game.stage.find("holdblocker");
  if (!blocker || game.editor.custpage == CustomizerPage::closed) return;

  blocker->onTick(nullptr);
  blocker->gotoAndStop(shell::kPopupClosed);
  const std::string_view marker = pageInfo(game.editor.custpage).frame.marker;
  if (!marker.empty()) panel(game)[marker].gotoAndStop("none");
  if (display::Clip* movePad = panel(game).find("movex")) movePad->gotoAndStop(1);
}

}  // namespace dollvane::editor
