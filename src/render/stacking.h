#pragma once

#include "render/passes.h"
#include "state/character.h"

namespace dollvane::render {

class RigClips;

/// Stacks the face, the arms, the feet and the body parts by the four layer orders. An unknown order is the first.
void stackClips(RigClips& rig, const Character& character, const Passes& passes);

}  // namespace dollvane::render
