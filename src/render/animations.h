#pragma once

#include "state/character.h"

namespace dollvane::render {

class RigClips;

/// Whether the part sits in a slot that can play an animation.
bool isAnimated(PartId part);
/// Starts the hair, capes, tails and wings afresh on the animations that the character names.
void restartAnimations(RigClips& rig, const Character& character);

}  // namespace dollvane::render
