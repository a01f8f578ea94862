/*
 * Turns a glove and a hand into two frame numbers and shows them on the glove's two clips. It
 * reads both parts from the character, so it must run again when either changes.
 */
#include "render/gloves.h"

#include "display/clip.h"
#include "render/rig_clips.h"

namespace dollvane::render {

// Glove 6 on hand 5 takes row {20, 2}, which gives hand frame 25 and forearm frame 2. Gloves 9 to
// 20 keep the hand's number with forearm frame 0; beyond that both are 0.
GloveFrames gloveFrames(int glove, int hand) {
  constexpr int kHands = 20;
  constexpr int kLastRow = 20;
  constexpr int kNoCuff = 21;
  // To be added to the hand's number, and the forearm's frame.
  constexpr GloveFrames kRows[kGloveCount + 1] = {{0, kNoCuff}, {0, 1},  {0, 2},  {0, 3},       {0, kNoCuff},
                                                  {20, 1},      {20, 2}, {20, 3}, {20, kNoCuff}};
  if (glove < 0 || glove > kLastRow) return {0, 0};
  const GloveFrames row = glove <= kGloveCount ? kRows[glove] : GloveFrames{0, 0};
  // An unknown hand counts as hand 1.
  const int handShown = hand >= 1 && hand <= kHands ? hand : 1;
  return {row.hand + handShown, row.forearm};
}

void updategloves(RigClips& rig, const Character& character) {
  for (const auto& [glove, hand] :
       {std::pair(PartId::glove1, PartId::hand1), std::pair(PartId::glove2, PartId::hand2)}) {
    const PartInfo& info = partInfo(glove);
    const GloveFrames frames = gloveFrames(character[glove].x, character[hand].x);
    // The glove's first path is the forearm, its second the hand.
    showItem(rig.part(info, 0), info, frames.forearm);
    showItem(rig.part(info, 1), info, frames.hand);
  }
}

}  // namespace dollvane::render
