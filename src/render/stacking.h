#pragma once

#include "render/passes.h"
#include "state/character.h"

namespace dollvane::display {
class Clip;
}

namespace dollvane::render {

/// Stacks the face, the arms, the feet and the body parts by the four layer orders. An unknown order is the first.
void stackClips(display::Clip& rig, const Character& character, const Passes& passes);

}  // namespace dollvane::render
