#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "display/art_library.h"
#include "display/stage.h"
#include "display/symbol.h"
#include "platform/folders.h"
#include "records/built_in.h"
#include "records/character_line.h"
#include "records/character_record.h"
#include "render/draw_character.h"

namespace dollvane::render {
namespace {

using display::Box;
using display::Clip;
using display::Matrix;
using display::Point;

constexpr int kPoseCount = 19;
constexpr int kSeatedPose = 14;
/// Seated, a long prop may rest its foot on the floor, within the doll's shadow.
constexpr double kRestingOnTheFloor = 6;
/// The near forearm hangs at the side in every pose, so a prop in it stands within this of upright; a hand on the hip
/// or across the waist would lay it level across the body.
constexpr double kNearPropLean = 45;

/// The two hands that hold a prop: its part and the clip that draws it.
struct Hand {
  const char* name;
  PartId part;
  const char* clip;
};
constexpr Hand kNearHand{"near", PartId::prop1, "char.handx.handx.weapon"};
constexpr Hand kFarHand{"far", PartId::prop2, "char.backhand.handx.weapon"};

/// Draws the blank doll with a prop in one hand, and asks the prop's own shapes, point by point, where it lies.
class HeldProp : public testing::Test {
 protected:
  HeldProp() {
    stage.open(kRigSymbol);
    stage.root().setPosition(250, 600);
  }

  void hold(int prop, int pose, std::initializer_list<std::pair<const char*, const char*>> changes = {},
            const Hand& hand = kNearHand) {
    Character doll;
    records::readCharacter(records::builtInCharacter(art.folder(), "blank"), doll);
    records::readPose(records::builtInPose(art.folder(), pose), doll);
    for (const auto& [field, value] : changes) records::applyLine(doll, field, value);
    doll[hand.part].x = prop;
    drawCharacter(stage.root(), doll);
    held = hand.clip;
  }

  const Clip& prop() const { return stage[held]; }

  /// Whether the prop covers an eye or the mouth.
  bool coversTheFace() const {
    const Matrix fromHead = stage["char.head.head"].toStage();
    // In the head's units: the near eye, the far eye and the mouth.
    for (const Box& feature : {Box{-30, -48, -4, -20}, Box{12, -48, 33, -20}, Box{2, -16, 18, -6}}) {
      for (double y = feature.top; y <= feature.bottom; y += 1.5) {
        for (double x = feature.left; x <= feature.right; x += 1.5) {
          if (prop().hitTest(fromHead * Point{x, y})) return true;
        }
      }
    }
    return false;
  }

  /// The y of the prop's lowest point in the doll's units, where the ground is 0 and up is negative.
  double lowestPoint() const {
    const Matrix fromDoll = stage["char"].toStage();
    const Box around = fromDoll.inverse() * (prop().toStage() * prop().bounds());
    for (double y = around.bottom; y >= around.top; y -= 1) {
      for (double x = around.left; x <= around.right; x += 1.5) {
        if (prop().hitTest(fromDoll * Point{x, y})) return y;
      }
    }
    return around.top;
  }

  /// How far the prop's own up turns from straight up in the doll's frame, in degrees: 0 upright, -90 lying towards
  /// the left, 90 towards the right, 180 upside down.
  double lean() const {
    const Clip& drawing = stage[held + std::string(".c1")];
    const Matrix toDoll = stage["char"].toStage().inverse() * drawing.toStage() * drawing.symbol().pictureMatrix;
    const Point grip = toDoll * Point{0, 0};
    const Point top = toDoll * Point{0, -1};
    return std::atan2(top.x - grip.x, grip.y - top.y) * 180 / std::numbers::pi;
  }

  /// How far the top of the far hand rises above the far shoulder's joint, in the doll's units.
  double farHandRise() const {
    const Matrix toDoll = stage["char"].toStage().inverse();
    const Clip& hand = stage["char.backhand.handx.handx.handx"];
    const Point shoulder = toDoll * (stage["char.backshoulder"].toStage() * Point{0, 0});
    return shoulder.y - (toDoll * (hand.toStage() * hand.bounds())).top;
  }

  display::ArtLibrary art{platform::artFolder()};
  display::Stage stage{art};
  std::string held = kNearHand.clip;
};

TEST_F(HeldProp, EveryPropStaysClearOfTheFaceOffTheGroundAndUprightInEveryPoseInEitherHand) {
  const int props = art.itemCount("parts/prop");
  ASSERT_GT(props, 0);
  for (const Hand& hand : {kNearHand, kFarHand}) {
    for (int pose = 1; pose <= kPoseCount; ++pose) {
      for (int item = 1; item <= props; ++item) {
        hold(item, pose, {}, hand);
        const auto where = testing::Message() << "prop " << item << " in the " << hand.name << " hand in pose " << pose;
        EXPECT_FALSE(coversTheFace()) << where;
        EXPECT_LE(lowestPoint(), pose == kSeatedPose ? kRestingOnTheFloor : 0) << where;
        EXPECT_LE(std::abs(lean()), hand.part == kNearHand.part ? kNearPropLean : 90) << where << " lies down";
      }
    }
  }
}

/// A prop stands upright only in a far hand held out to the side, so the gestures that raise that hand must keep it
/// raised: its top above the far shoulder. Hanging at ease, it is below.
TEST_F(HeldProp, TheWaveCheerThoughtPeaceSignAndJumpRaiseTheFarHandAboveTheShoulder) {
  for (const int pose : {3, 4, 7, 9, 12}) {
    hold(3, pose, {}, kFarHand);
    EXPECT_GT(farHandRise(), 0) << "pose " << pose;
  }
  hold(3, 2, {}, kFarHand);
  EXPECT_LT(farHandRise(), 0);
}

TEST_F(HeldProp, SeesASwordRaisedAcrossTheFaceAStaffTurnedIntoTheGroundAndOneLaidAcrossTheHips) {
  hold(2, 1, {{"shoulder1rot", "86"}, {"arm1xpos", "-15"}, {"arm1ypos", "-28"}, {"arm1rot", "107"}});
  EXPECT_TRUE(coversTheFace());
  hold(3, 1, {{"prop1rot", "315"}});
  EXPECT_GT(lowestPoint(), 0);
  EXPECT_GT(std::abs(lean()), 90);
  hold(3, 1, {{"shoulder1rot", "32"}, {"arm1xpos", "-11"}, {"arm1ypos", "-7"}, {"arm1rot", "304"}});
  EXPECT_GT(std::abs(lean()), kNearPropLean);
}

}  // namespace
}  // namespace dollvane::render
