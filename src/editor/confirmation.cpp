/*
 * Runs an action at once if the player has already agreed, and otherwise keeps it in the dialog's
 * confirm button until that is pressed.
 */
#include "editor/confirmation.h"

#include "editor/panel.h"
#include "shell/popup.h"

namespace dollvane::editor {

void confirmThen(GameState& game, ConfirmRequest request, std::function<void()> action) {
  if (game.editor.confirmed == Flag::on) return action();

  game.editor.confirmgo = request;
  display::Clip& dialog = panel(game)["confirmation"];
  dialog.gotoAndStop(shell::kPopupClosed + static_cast<int>(request));
  const auto close = [&dialog] { dialog.gotoAndStop(shell::kPopupClosed); };
  for (const char* button : {"cancelbt", "closebt", "closebt2"}) dialog[button].onPress(close);
  dialog["confirmbt"].onPress([&game, close, action = std::move(action)] {
    close();
    // Set before the action runs, so that a further request made inside it goes straight through.
    game.editor.confirmed = Flag::on;
    action();
  });
}

}  // namespace dollvane::editor
