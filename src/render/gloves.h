#pragma once

#include "state/character.h"

namespace dollvane::display {
class Clip;
}

namespace dollvane::render {

inline constexpr int kGloveCount = 8;

/// A glove is two pictures: one of doll/gloves that fits the hand, and one of doll/cuffs on the forearm.
struct GloveFrames {
  int hand;
  int forearm;
};

GloveFrames gloveFrames(int glove, int hand);
void updategloves(display::Clip& rig, const Character& character);

}  // namespace dollvane::render
