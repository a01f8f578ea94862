#include "community/community.h"

namespace dollvane::community {

void mailbtx(GameState&) {}
void fashionbtx(GameState&) {}
void wenzatubebtx(GameState&) {}

}  // namespace dollvane::community
