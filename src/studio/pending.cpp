/*
 * Gives loadstudio() an empty body, so a call changes nothing.
 */
#include "studio/studio.h"

namespace dollvane::studio {

void loadstudio(GameState&) {}

}  // namespace dollvane::studio
