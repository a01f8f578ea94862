#pragma once

#include "render/passes.h"
#include "state/character.h"

namespace dollvane::display {
class Clip;
}

namespace dollvane::render {

/// The art symbol of a rig holder.
inline constexpr const char* kRigSymbol = "doll/rig.svg#chara";

/// Draws a character onto a rig holder. Whatever its fields hold is safe.
void drawCharacter(display::Clip& holder, const Character& character, const Passes& passes = {});

}  // namespace dollvane::render
