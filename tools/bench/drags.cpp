/*
 * Measures frames in which a held finger moves, once over a full studio and once in the editor.
 * Both scripts press without releasing, so the move before each frame acts as a drag.
 */
#include "bench/figure.h"

namespace dollvane::bench {
namespace {

/// Two rows of eight dolls, with the finger down on the last.
std::string fullStudio() {
  std::string script = "newgame\ntap botbarhome.studiobt\nsettle\n";
  for (int slot = 0; slot < 16; ++slot) {
    if (slot == 8) script += "tap scharui.slotsx.studioslotsbt\n";
    script += "tap scharui.slotx" + std::to_string(slot % 8 + 1) + ".bt\n";
    // Slot 15 lands at 40 + 7 * 60 = 460, 480, the very point that the closing press takes.
    script += "tap " + std::to_string(40 + slot % 8 * 60) + (slot < 8 ? " 230\n" : " 480\n");
  }
  return script + "press 460 480\nexpect movemode 2";
}

const FrameFigures studio("studio16", fullStudio(), [](play::Player& player, int frame) {
  player.move({430.0 - 6 * frame, 520.0 - 5 * frame});
});

constexpr char kColourAll[] = R"(
newgame
tap ui.bodybt
tap custx.allcolbt1
tick 15
tap custx.confirmation.confirmbt
expect choosecolor 278
press custx.mcmain.mc1
)";

const FrameFigures editor("editor_drag", kColourAll, [](play::Player& player, int frame) {
  player.move({40.0 + 5 * frame, 520});
});

}  // namespace
}  // namespace dollvane::bench
