#pragma once

#include "state/character.h"

namespace dollvane::render {

class RigClips;

inline constexpr int kGloveCount = 8;

/// A glove is two pictures: one of doll/gloves that fits the hand, and one of doll/cuffs on the forearm.
struct GloveFrames {
  int hand;
  int forearm;
};

GloveFrames gloveFrames(int glove, int hand);
void updategloves(RigClips& rig, const Character& character);

}  // namespace dollvane::render
