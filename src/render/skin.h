#pragma once

#include "render/passes.h"
#include "state/character.h"

namespace dollvane::render {

class RigClips;

/// Shows the pieces of bare skin that `skindisplayx` asks for, in the skin colours.
void drawSkin(RigClips& rig, const Character& character, const Passes& passes);

}  // namespace dollvane::render
