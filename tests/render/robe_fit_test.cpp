#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "display/art_library.h"
#include "display/stage.h"
#include "display/symbol.h"
#include "platform/folders.h"
#include "records/built_in.h"
#include "records/character_record.h"
#include "render/draw_character.h"

namespace dollvane::render {
namespace {

using display::Clip;
using display::Point;

constexpr int kPoseCount = 19;
constexpr int kLongRobe = 8;
/// The run, the jump, the dance's kick and the seat fling a leg wider than any robe: it shows through a slit.
constexpr int kWideLegs[] = {11, 12, 13, 14};
/// How near to the robe's edge a leg may show, for the outline and the smoothing of its edge.
constexpr double kEdge = 2;

/// The area searched, in the robe's own units: columns from the left, and rows from the top down to the ground.
constexpr int kColumns = 150;
constexpr double kLeft = -75;
constexpr double kTop = -100;

/// Dresses the blank doll in the long robe, and looks for its legs beside it, in the robe's own units.
class InALongRobe : public testing::Test {
 protected:
  InALongRobe() {
    stage.open(kRigSymbol);
    stage.root().setPosition(250, 600);
  }

  void strikePose(int pose) {
    Character doll;
    records::readCharacter(records::builtInCharacter(art.folder(), "blank"), doll);
    records::readPose(records::builtInPose(art.folder(), pose), doll);
    doll[PartId::shirtlength].x = kLongRobe;
    drawCharacter(stage.root(), doll);
    const Clip& drawing = robe()["c1"];
    toStage = drawing.toStage() * drawing.symbol().pictureMatrix;
  }

  const Clip& robe() const { return stage["char.belt.belt.shirt"]; }
  bool robeNear(Point at) const {
    for (const double dy : {-kEdge, 0.0, kEdge}) {
      for (const double dx : {-kEdge, 0.0, kEdge}) {
        if (robe().hitTest(toStage * Point{at.x + dx, at.y + dy})) return true;
      }
    }
    return false;
  }

  /// The highest point at which a leg shows beside the robe, as far above the robe's hem as it lies; or none.
  struct Showing {
    double aboveHem = -1000;
    Point at;
  };

  Showing highestLegBeside(std::initializer_list<const char*> leg, int from = 0, int to = kColumns) {
    const std::array<double, kColumns> hem = hemline();
    Showing highest;
    for (int column = from; column < to; ++column) {
      for (double y = kTop; y <= 2; y += 1) {
        const Point at{kLeft + column, y};
        const Point onStage = toStage * at;
        if (!std::any_of(leg.begin(), leg.end(), [&](const char* piece) { return stage[piece].hitTest(onStage); })) {
          continue;
        }
        if (robeNear(at)) continue;
        if (hem[column] - y > highest.aboveHem) highest = {hem[column] - y, at};
      }
    }
    return highest;
  }

  /// The top of the border that runs up a slit, where its knot is, in the robe's columns from `from` up to `to`.
  double slitTop(int from, int to) const {
    for (double y = kTop; y <= 2; y += 0.5) {
      for (int column = from; column < to; ++column) {
        if (robe()["c2"].hitTest(toStage * Point{kLeft + column, y})) return y;
      }
    }
    return 2;
  }

  /// The lowest point of the robe in each column; beside it, that of its nearest side.
  std::array<double, kColumns> hemline() const {
    std::array<double, kColumns> lowest;
    lowest.fill(-1000);
    for (int column = 0; column < kColumns; ++column) {
      for (double y = kTop; y <= 2; y += 1) {
        if (robe().hitTest(toStage * Point{kLeft + column, y})) lowest[column] = y;
      }
    }
    const auto first = std::find_if(lowest.begin(), lowest.end(), [](double y) { return y > -1000; });
    const auto last = std::find_if(lowest.rbegin(), lowest.rend(), [](double y) { return y > -1000; });
    std::fill(lowest.begin(), first, *first);
    std::fill(lowest.rbegin(), last, *last);
    return lowest;
  }

  display::ArtLibrary art{platform::artFolder()};
  display::Stage stage{art};
  display::Matrix toStage;
};

constexpr std::initializer_list<const char*> kNearLeg = {"char.thigh", "char.foot"};
constexpr std::initializer_list<const char*> kFarLeg = {"char.backthigh", "char.backfoot"};

TEST_F(InALongRobe, TheLegsStayInsideItAndShowOnlyBelowItsHem) {
  for (int pose = 1; pose <= kPoseCount; ++pose) {
    if (std::find(std::begin(kWideLegs), std::end(kWideLegs), pose) != std::end(kWideLegs)) continue;
    strikePose(pose);
    for (const auto& leg : {kNearLeg, kFarLeg}) {
      const Showing shown = highestLegBeside(leg);
      EXPECT_LE(shown.aboveHem, kEdge) << "pose " << pose << ": a leg at " << shown.at.x << ", " << shown.at.y;
    }
  }
}

TEST_F(InALongRobe, AWideStrideTakesTheLegsOutOnlyThroughTheSlits) {
  // The robe's sides, left and right of its panel, in columns of the area searched.
  const struct {
    const char* name;
    int from, to;
  } sides[] = {{"near", 0, kColumns / 2 - 8}, {"far", kColumns / 2 + 16, kColumns}};
  for (const int pose : kWideLegs) {
    strikePose(pose);
    for (const auto& [name, from, to] : sides) {
      const double top = slitTop(from, to);
      for (const auto& leg : {kNearLeg, kFarLeg}) {
        const Showing shown = highestLegBeside(leg, from, to);
        EXPECT_GE(shown.at.y, top) << "pose " << pose << ": a leg at " << shown.at.x << ", " << shown.at.y
                                   << " above the " << name << " slit, whose knot is at " << top;
      }
    }
  }
}

}  // namespace
}  // namespace dollvane::render
