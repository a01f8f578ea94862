/*
 * Shows, hides, tints and fades the bare body, piece by piece. Each piece belongs to a limb, a
 * limb is one bit, and the display mode picks a mask of the bits to hide. It works from the
 * character alone, without looking at what the parts wear.
 */
#include "render/skin.h"

#include "display/clip.h"
#include "render/rig_clips.h"

namespace dollvane::render {
namespace {

// Each limb needs a bit of its own, so that masks can be joined and tested with `&`.
enum Limb : unsigned {
  kTorso = 1 << 0,
  kFrontShoulder = 1 << 1,
  kBackShoulder = 1 << 2,
  kFrontHand = 1 << 3,
  kBackHand = 1 << 4,
  kFrontThigh = 1 << 5,
  kBackThigh = 1 << 6,
  kFrontFoot = 1 << 7,
  kBackFoot = 1 << 8,
};
// The forearm has no bit of its own: it shares that of the hand.
constexpr unsigned kFrontArm = kFrontShoulder | kFrontHand;
constexpr unsigned kBackArm = kBackShoulder | kBackHand;
constexpr unsigned kFrontLeg = kFrontThigh | kFrontFoot;
constexpr unsigned kBackLeg = kBackThigh | kBackFoot;
constexpr unsigned kArms = kFrontArm | kBackArm;
constexpr unsigned kLegs = kFrontLeg | kBackLeg;

/// What each value of `skindisplayx` hides.
// clang-format off
constexpr unsigned kHidden[] = {
    0,         kArms,      kLegs,    kTorso,    kFrontArm | kFrontLeg, kBackArm | kBackLeg,
    kFrontArm, kFrontHand, kBackArm, kBackHand,
    kFrontLeg, kFrontFoot, kBackLeg, kBackFoot, kArms | kLegs,         kArms | kLegs | kTorso,
};
// clang-format on

struct Piece {
  Limb limb;
  std::string_view path;
};

// A hand has two rows, the second clip lying inside the first, and both must be listed for the
// whole lower arm to change.
constexpr Piece kPieces[] = {
    {kTorso, "body.body.skinx"},
    {kFrontShoulder, "shoulder.shoulder.skinx"},
    {kBackShoulder, "backshoulder.shoulder.skinx"},
    {kFrontHand, "handx.handx.handx"},
    {kFrontHand, "handx.handx.handx.handx"},
    {kBackHand, "backhand.handx.handx"},
    {kBackHand, "backhand.handx.handx.handx"},
    {kFrontThigh, "thigh.thigh.skinx"},
    {kBackThigh, "backthigh.thigh.skinx"},
    {kFrontFoot, "foot.foot.skinx"},
    {kBackFoot, "backfoot.foot.skinx"},
};

// Hiding a whole forearm clip would take the hand nested in it along, so only layers 1 to 3 are
// switched.
void showPiece(const Layered& piece, Limb limb, bool shown) {
  if (limb != kFrontHand && limb != kBackHand) return piece.clip().setVisible(shown);
  // A forearm and a hand hold a glove as well, which stays.
  for (int number = 1; number <= 3; ++number) {
    display::Clip* layer = piece.layer(number);
    if (!layer) layer = &piece.clip()["c" + std::to_string(number)];
    layer->setVisible(shown);
  }
}

}  // namespace

void drawSkin(RigClips& rig, const Character& character, const Passes& passes) {
  const int mode = character.skindisplayx;
  for (const auto& [limb, path] : kPieces) {
    // A bust leaves the leg pieces exactly as they were.
    if (!passes.fullBody() && (limb & kLegs)) continue;
    const Layered& piece = rig[path];
    // Mode 6 hides the front arm: its shoulder and both its hand rows go, the rest is shown. A
    // mode outside the table changes no visibility.
    if (mode >= 0 && mode < std::ssize(kHidden)) showPiece(piece, limb, !(kHidden[mode] & limb));
    if (passes.colours) colourSkin(piece, character);
    // The opacities are written even when colours are left out.
    fadeLayers(piece, Layers::skin, character);
  }
}

}  // namespace dollvane::render
