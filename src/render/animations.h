#pragma once

#include "state/character.h"

namespace dollvane::display {
class Clip;
}

namespace dollvane::render {

/// Whether the part sits in a slot that can play an animation.
bool isAnimated(PartId part);
/// Starts the hair, capes, tails and wings afresh on the animations that the character names.
void restartAnimations(display::Clip& rig, const Character& character);

}  // namespace dollvane::render
