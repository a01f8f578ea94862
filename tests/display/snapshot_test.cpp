#include "display/painter/snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "display/sketch.h"

namespace dollvane::display {
namespace {

// A doll of nested parts beside a row of others that nothing touches, so that a change deep inside one part has a long
// way down and many unchanged neighbours.
constexpr const char* kDolls = R"svg(
  <symbol id="extra"><rect width="12" height="12" fill="#123"/></symbol>
  <g data-name="doll" transform="translate(120 200)" data-frames="4">
    <rect data-name="body" x="-40" y="-60" width="80" height="120" fill="#fa8"/>
    <g data-name="arm" transform="translate(40 -40)">
      <rect width="60" height="14" fill="#c64"/>
      <g data-name="hand" transform="translate(60 0)">
        <circle data-name="palm" r="10" fill="#e96"/>
        <g data-name="ring" transform="translate(4 0)" data-on="1-3"><circle r="4" fill="#fc0"/></g>
        <text data-name="tag" font-size="12" data-width="60">Tag</text>
      </g>
    </g>
    <g data-name="skirt" data-mask="body"><rect x="-60" y="0" width="120" height="80" fill="#39c"/></g>
  </g>
  <g data-name="reacher" transform="translate(200 100)">
    <g data-name="reach">
      <circle r="8" fill="#555"/>
      <g data-name="far" transform="translate(500000 0)"><rect width="30" height="30" fill="#a3c"/></g>
    </g>
  </g>
  <g data-name="crowd#" data-repeat="8 4 60 80" transform="translate(20 400)">
    <circle r="20" fill="#8c8"/><text font-size="10">Crowd #</text>
  </g>)svg";

struct Snapshots : testing::Test, tests::Sketch {
  Snapshots() {
    stage.fitTo({300, 600});
    open(kDolls);
  }

  /// Takes a snapshot of the stage after the last, as the painters do, and one made anew by the same camera.
  std::pair<NodePtr, NodePtr> takeBesideFresh() {
    shown = camera.take(stage, shown);
    const Camera::Counts counts = camera.counts();
    NodePtr fresh = camera.take(stage, nullptr);
    last = counts;
    everything = camera.counts();
    return {shown, std::move(fresh)};
  }

  /// Moves a clip by so many of the screen's pixels.
  void shift(Clip& clip, double by) { clip.setX(clip.x() + by / stage.view().a); }

  Camera camera;
  NodePtr shown;
  Camera::Counts last, everything;
};

/// Whether two snapshots show the same: every field that a painter reads, down to the leaves.
void expectSame(const Node& kept, const Node& fresh, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(kept.clip, fresh.clip);
  ASSERT_EQ(kept.role, fresh.role);
  EXPECT_EQ(kept.look, fresh.look);
  EXPECT_EQ(kept.matrix, fresh.matrix);
  EXPECT_EQ(kept.tint, fresh.tint);
  EXPECT_EQ(kept.alpha, fresh.alpha);
  EXPECT_EQ(kept.bounds, fresh.bounds);
  EXPECT_EQ(kept.cost, fresh.cost);
  EXPECT_EQ(kept.picture, fresh.picture);
  EXPECT_EQ(kept.stencil, fresh.stencil);
  ASSERT_EQ(kept.mask != nullptr, fresh.mask != nullptr);
  if (kept.mask) expectSame(*kept.mask, *fresh.mask, where + " mask");
  ASSERT_EQ(kept.children.size(), fresh.children.size());
  for (std::size_t i = 0; i < kept.children.size(); ++i) {
    expectSame(*kept.children[i], *fresh.children[i], where + " " + std::to_string(i));
  }
}

TEST_F(Snapshots, AChangeDeepInsideComesOutAsASnapshotMadeAnewWouldShowIt) {
  struct Change {
    const char* what;
    std::function<void(Clip& root)> make;
  };
  const Change changes[] = {
      {"nothing", [](Clip&) {}},
      {"a frame that drops a grandchild", [](Clip& root) { root["doll"].gotoAndStop(4); }},
      {"a text", [](Clip& root) { root["doll.arm.hand.tag"].setText("Other"); }},
      {"a hidden part", [](Clip& root) { root["doll.arm.hand.palm"].hide(); }},
      {"a tint", [](Clip& root) { root["doll.arm.hand"].setTint(0x3366ee, 0.5); }},
      {"a see-through part", [](Clip& root) { root["doll.arm"].setAlpha(0.5); }},
      {"a clip added", [](Clip& root) { root["doll.arm.hand"].add("sketch.svg#extra", "extra"); }},
      {"a clip removed", [](Clip& root) { root["doll.arm.hand.ring"].remove(); }},
      {"a parent moved by whole pixels", [](Clip& root) { root["doll.arm"].setX(root["doll.arm"].x() + 2); }},
      {"a parent moved by a fraction", [](Clip& root) { root["doll.arm"].setY(root["doll.arm"].y() + 0.3); }},
      {"a parent turned", [](Clip& root) { root["doll.arm"].setRotation(20); }},
      {"the doll tinted", [](Clip& root) { root["doll"].setTint(0xee2211); }},
      {"the mask moved", [](Clip& root) { root["doll.body"].setX(5); }},
      {"the whole doll moved", [](Clip& root) { root["doll"].setX(root["doll"].x() - 7); }},
      {"the whole doll turned and faded",
       [](Clip& root) { root["doll"].setRotation(-15), root["doll"].setAlpha(0.7); }},
      // What lay too far away to be drawn comes within reach through a move around it.
      {"a part brought within reach", [](Clip& root) { root["reacher"].setX(-499800); }},
  };
  for (const Change& change : changes) {
    open(kDolls);
    shown = nullptr;
    takeBesideFresh();
    change.make(stage.root());
    const auto [kept, fresh] = takeBesideFresh();
    expectSame(*kept, *fresh, change.what);
    // And the same again, once it has been shared.
    const auto [again, freshAgain] = takeBesideFresh();
    EXPECT_EQ(again, kept) << change.what;
    expectSame(*again, *freshAgain, change.what);
  }
}

TEST_F(Snapshots, OnlyTheWayDownToAChangeIsLookedAt) {
  takeBesideFresh();
  takeBesideFresh();
  EXPECT_EQ(last.visited, 1u) << "nothing changed";
  EXPECT_EQ(last.made, 0u);

  const NodePtr before = shown;
  stage.root()["doll.arm.hand.palm"].setX(3);
  takeBesideFresh();
  // The crowd is looked at, but nothing inside it: each of the eight has a text.
  EXPECT_LE(last.visited, everything.visited - 8);
  EXPECT_EQ(last.made, 6u) << "the palm's picture, the palm, the hand, the arm, the doll and the root";
  ASSERT_EQ(shown->children.size(), before->children.size());
  for (std::size_t i = 1; i < shown->children.size(); ++i) EXPECT_EQ(shown->children[i], before->children[i]);
}

TEST_F(Snapshots, WhatOnlyMovesWithItsParentIsMadeFromTheNodesBeforeWithoutLookingAtItsClips) {
  takeBesideFresh();
  Clip& doll = stage.root()["doll"];
  for (const auto& change : std::initializer_list<std::function<void()>>{
           [&] { doll.setX(doll.x() + 2); }, [&] { doll.setRotation(10); }, [&] { doll.setTint(0x224466, 0.3); }}) {
    change();
    takeBesideFresh();
    // The root, its ten children and the doll's parts (the body twice, as a mask), but nothing inside those.
    EXPECT_EQ(last.visited, 15u);
    EXPECT_GT(last.made, 10u);
  }
  // But a part that left something out for lying too far away is looked at again, down to what it left out: the root,
  // its ten children, the reacher's part and the far one.
  stage.root()["reacher"].setX(-499800);
  takeBesideFresh();
  EXPECT_EQ(last.visited, 13u);
}

TEST_F(Snapshots, ATextThatOnlyMovesWithItsParentIsNotSetAgainAndTheMoveIsFound) {
  takeBesideFresh();
  const std::uint64_t hits = camera.typesetter().hits();
  Clip& doll = stage.root()["doll"];
  for (int step = 1; step <= 3; ++step) {
    shift(doll, 1.5);
    shown = camera.take(stage, shown);
    // Its texts are shown as they were set: the typesetter was not asked again.
    EXPECT_EQ(camera.typesetter().hits(), hits) << step;
  }
  shift(doll, 2);
  const NodePtr before = shown;
  shown = camera.take(stage, shown);
  const auto moves = camera.takeMoves();
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().node, shown->children[0]);
  EXPECT_EQ(moves.back().from, before->children[0]);
}

}  // namespace
}  // namespace dollvane::display
