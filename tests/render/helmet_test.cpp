#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/art_library.h"
#include "display/painter.h"
#include "display/stage.h"
#include "platform/folders.h"
#include "records/built_in.h"
#include "records/character_line.h"
#include "records/character_record.h"
#include "render/draw_character.h"

namespace dollvane::render {
namespace {

constexpr int kKnightHelm = 13;
constexpr int kSpaceHelmet = 21;

/// What a helmet may cover: the hair, the ears and the pieces that are worn over hats.
constexpr PartId kUnderHelmets[] = {PartId::rearhair, PartId::fronthair, PartId::sidehair1, PartId::sidehair2,
                                    PartId::ahoge,    PartId::backhair,  PartId::ponytail1, PartId::ponytail2,
                                    PartId::ear1,     PartId::ear2,      PartId::other1,    PartId::other2,
                                    PartId::other3,   PartId::other4};

/// Paints a built-in character's head and shoulders, once as it is and once without what a helmet may cover, and
/// finds where the two differ.
class UnderAHat : public testing::Test {
 protected:
  UnderAHat() {
    stage.open(kRigSymbol);
    stage.root().setPosition(250, 600);
    stage.setView({kSize, kSize}, {1, 0, 0, 1, -kLeft, -kTop});
  }

  /// The character wears the changes, such as "hat1 13", over its own clothes.
  void wear(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> changes) {
    records::readCharacter(records::builtInCharacter(art.folder(), name), doll);
    for (const auto& [field, value] : changes) records::applyLine(doll, field, value);
    who = name;
  }

  display::Image paint(const Character& character) {
    drawCharacter(stage.root(), character);
    return painter.paint(stage);
  }

  /// The pixels where the hair, the ears and the pieces over hats change the picture, and those of the hat itself.
  struct Difference {
    std::vector<int> head;
    std::vector<bool> hat;
  };

  Difference whereTheHeadShows(PartId hat) {
    Character bare = doll;
    for (const PartId part : kUnderHelmets) bare[part].x = 0;
    Character bareHead = bare;
    bareHead[hat].x = 0;
    const auto changes = [](const display::Image& one, const display::Image& other) {
      std::vector<bool> changed(one.pixels.size());
      for (std::size_t at = 0; at < changed.size(); ++at) changed[at] = one.pixels[at] != other.pixels[at];
      return changed;
    };
    const std::vector<bool> head = changes(paint(doll), paint(bare));
    Difference difference{.hat = changes(paint(bare), paint(bareHead))};
    for (std::size_t at = 0; at < head.size(); ++at) {
      if (head[at]) difference.head.push_back(static_cast<int>(at));
    }
    return difference;
  }

  /// The pixels that a hat closes round: it lies above them, and on both sides of them or of the pixels a little
  /// higher up, as it does round the chin, where a helmet's cheeks may end at different heights.
  static std::vector<bool> closedRound(const std::vector<bool>& hat) {
    constexpr int kChin = 16;
    std::vector<int> left(kSize, kSize), right(kSize, -1), top(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        if (!hat[y * kSize + x]) continue;
        top[x] = std::min(top[x], y);
        for (int below = y; below < std::min(kSize, y + kChin); ++below) {
          left[below] = std::min(left[below], x), right[below] = std::max(right[below], x);
        }
      }
    }
    std::vector<bool> inside(hat.size());
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) inside[y * kSize + x] = left[y] <= x && x <= right[y] && top[x] <= y;
    }
    return inside;
  }

  static constexpr int kSize = 320;
  static constexpr double kLeft = 90;
  static constexpr double kTop = 230;

  display::ArtLibrary art{platform::artFolder()};
  display::Stage stage{art};
  display::PlainPainter painter;
  Character doll;
  std::string who;
};

TEST_F(UnderAHat, AClosedHelmetShowsTheHairEarsAndWhatIsWornOverHatsOnlyThroughItsWindow) {
  const struct {
    const char* slot;
    int hat;
    std::initializer_list<std::pair<const char*, const char*>> placement;
  } helmets[] = {
      {"hat1", kKnightHelm, {}},
      {"hat1", kSpaceHelmet, {}},
      // Worn larger, further up and aside, and sheared; and in the second slot under an open hat.
      {"hat1", kSpaceHelmet, {{"hat1yscale", "24"}, {"hat1ypos", "-12"}, {"hat1xpos", "10"}, {"hat1skewx", "4"}}},
      {"hat2", kKnightHelm, {{"hat1", "20"}}},
  };
  for (const auto& [slot, hat, placement] : helmets) {
    for (const char* name : {"edie", "leilani", "takibi", "valdemar", "flora", "marina", "cyrus"}) {
      wear(name, placement);
      records::applyLine(doll, slot, std::to_string(hat));
      const Difference shown = whereTheHeadShows(slot == std::string("hat1") ? PartId::hat1 : PartId::hat2);
      const std::vector<bool> inside = closedRound(shown.hat);
      int outside = 0;
      for (const int at : shown.head) outside += !inside[at];
      EXPECT_EQ(outside, 0) << who << " in hat " << hat << " in " << slot << " shows this many pixels outside it";
    }
  }
}

TEST_F(UnderAHat, WhatIsWornOverHatsInsideTheWindowStillShowsThere) {
  // The pixels that the pieces worn over hats add to the picture, with every other part as it is.
  const auto overHats = [&] {
    Character bare = doll;
    for (const PartId part : {PartId::other1, PartId::other2, PartId::other3, PartId::other4}) bare[part].x = 0;
    const display::Image dressed = paint(doll), without = paint(bare);
    int changed = 0;
    for (std::size_t at = 0; at < dressed.pixels.size(); ++at) changed += dressed.pixels[at] != without.pixels[at];
    return changed;
  };
  // The flower, the hairpin, the circlets and the bows lie in the hair, inside the glass of the dome; the circlets
  // also cross the forehead behind the visor's opening.
  const struct {
    const char* name;
    int hat;
    double shown;
  } cases[] = {
      {"leilani", kSpaceHelmet, 0.95}, {"momoka", kSpaceHelmet, 0.95}, {"odessa", kSpaceHelmet, 0.95},
      {"nandini", kSpaceHelmet, 0.95}, {"poppy", kSpaceHelmet, 0.95},  {"odessa", kKnightHelm, 0.1},
      {"nandini", kKnightHelm, 0.1},
  };
  for (const auto& [name, hat, shown] : cases) {
    wear(name, {{"hat1", "0"}, {"hat2", "0"}});
    const int hatless = overHats();
    records::applyLine(doll, "hat1", std::to_string(hat));
    EXPECT_GE(overHats(), shown * hatless) << name << " in hat " << hat << " of " << hatless << " pixels";
  }
}

TEST_F(UnderAHat, AnOpenHatCutsNothingAwayAndWhatIsWornOverHatsShowsOverIt) {
  wear("takibi", {{"hat1", "0"}});
  const display::Image hatless = paint(doll);
  const int hats = art.itemCount("parts/hat");
  for (int hat = 1; hat <= hats; ++hat) {
    if (hat == kKnightHelm || hat == kSpaceHelmet) continue;
    // Straight after a helmet, as when a player steps through the hats.
    wear("takibi", {{"hat1", std::to_string(kSpaceHelmet).c_str()}});
    paint(doll);
    wear("takibi", {{"hat1", std::to_string(hat).c_str()}});
    const Difference shown = whereTheHeadShows(PartId::hat1);
    const display::Image dressed = paint(doll);
    // A pixel at the hat's edge may round either way.
    const auto byTheHat = [&](int at) {
      const int x = at % kSize, y = at / kSize;
      for (int row = std::max(0, y - 1); row <= std::min(kSize - 1, y + 1); ++row) {
        for (int column = std::max(0, x - 1); column <= std::min(kSize - 1, x + 1); ++column) {
          if (shown.hat[row * kSize + column]) return true;
        }
      }
      return false;
    };
    int cut = 0;
    for (int at = 0; at < kSize * kSize; ++at) cut += dressed.pixels[at] != hatless.pixels[at] && !byTheHat(at);
    EXPECT_EQ(cut, 0) << "hat " << hat << " changes this many pixels beside it";
    // The fox ears stand over every open hat.
    EXPECT_TRUE(std::any_of(shown.head.begin(), shown.head.end(), [&](int at) { return shown.hat[at]; })) << hat;
  }
}

}  // namespace
}  // namespace dollvane::render
