#include "bench/figure.h"

namespace dollvane::bench {
namespace {

const std::string kPosePage = "newgame\ntap ui.bodybt\ntap custx.ui.rightbt\n";

/// A held arrow steps on every second frame. Ticking once more makes each measured frame one that steps.
void skipToStep(play::Player& player, int) { player.tick(); }

/// Each step draws twelve other poses: the first two pages, which differ most, take turns.
const FrameFigures poseHold("pose_hold", kPosePage + "set maxposepage1 2\npress custx.posepagex.rightbt\ntick 21",
                            skipToStep);
/// Each step stores the character and its pose.
const FrameFigures poseLayerHold("pose_layer_hold", kPosePage + "press custx.poselayerrightbt\ntick 21", skipToStep);

}  // namespace
}  // namespace dollvane::bench
