/*
 * Checks on a small sketch that RigClips hands out the same clips while they merely change places,
 * and looks them up anew after a frame change, a removal or an addition.
 */
#include "render/rig_clips.h"

#include <gtest/gtest.h>

#include "display/art_error.h"
#include "display/sketch.h"

namespace dollvane::render {
namespace {

using display::Clip;

TEST(RigClips, WhatWasFoundIsLookedForAgainOnceAClipComesOrGoes) {
  tests::Sketch sketch;
  // Two clips share the name head, each on one frame only, so going to frame 2 swaps the head
  // while body and arm stay.
  Clip& rig = sketch.open(R"svg(<g data-name="char" data-frames="2">
                                  <g data-name="head" data-on="1"><g data-name="c1"/></g>
                                  <g data-name="head" data-on="2"><g data-name="c2"/></g>
                                  <g data-name="body"/><g data-name="arm"/>
                                </g>
                                <g id="extra"/>)svg")["char"];
  RigClips& found = RigClips::of(rig);
  const std::vector<std::string_view> order = {"body", "arm"};
  Clip* const body = &found["body"].clip();
  Clip* const head = &found["head"].clip();
  EXPECT_NE(found["head"].layer(1), nullptr);
  const auto firstOrder = found.children("", order);
  EXPECT_EQ(firstOrder[0], body);

  // Clips that only change places are still those found.
  rig.restack(firstOrder);
  EXPECT_EQ(&found["body"].clip(), body);
  EXPECT_EQ(&found["head"].clip(), head);

  rig.gotoAndStop(2);
  EXPECT_EQ(&found["head"].clip(), &rig["head"]);
  // The old pointer is only compared, never followed, as its clip has left the rig.
  EXPECT_NE(&found["head"].clip(), head);
  EXPECT_EQ(found["head"].layer(1), nullptr);
  EXPECT_NE(found["head"].layer(2), nullptr);
  EXPECT_EQ(&found["body"].clip(), body);
  rig["body"].remove();
  // A removed clip must raise an error, not come back from memory.
  EXPECT_THROW(found["body"], display::ArtError);
  rig.add("sketch.svg#extra", "body");
  EXPECT_EQ(found.children("", order)[0], &rig["body"]);
  EXPECT_EQ(found.children("", order)[1], &rig["arm"]);
}

}  // namespace
}  // namespace dollvane::render
