#pragma once

#include "render/passes.h"
#include "state/character.h"

namespace dollvane::display {
class Clip;
}

namespace dollvane::render {

/// Shows the pieces of bare skin that `skindisplayx` asks for, in the skin colours.
void drawSkin(display::Clip& rig, const Character& character, const Passes& passes);

}  // namespace dollvane::render
