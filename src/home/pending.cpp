/*
 * Gives four functions of `home.h` empty bodies, so calling them does nothing.
 */
#include "home/home.h"

namespace dollvane::home {

void updatelayout(GameState&) {}
void updatezoom(GameState&) {}
void openSlots(GameState&, SlotRequest) {}
void checkshowad(GameState&) {}

}  // namespace dollvane::home
