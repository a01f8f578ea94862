/*
 * Brings a new game into the layout a test asks for, tapping through the options unless it is
 * portrait.
 */
#include "support/layouts.h"

#include "play/script.h"

namespace dollvane::tests {

void startIn(play::Player& player, const Device& device) {
  play::runScript(player, "newgame");
  if (device.layout != ScreenLayout::portrait) play::runScript(player, "tap ui.optionsbt\ntap optionsx.optx.layoutbt2");
  // A failed assertion leaves only this function; the caller runs on.
  ASSERT_EQ(player.game().account.layout, device.layout);
}

}  // namespace dollvane::tests
