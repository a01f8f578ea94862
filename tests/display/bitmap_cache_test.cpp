#include "display/painter/bitmap_cache.h"

#include <gtest/gtest.h>

#include "display/sketch.h"

namespace dollvane::display {
namespace {

TEST(BitmapCache, ARememberedLookKeepsTheArtThatItShowsAlive) {
  // Looks tell art apart by where it lies in memory, which other art could take once this is gone.
  tests::Sketch sketch;
  Clip& root = sketch.open(R"svg(<g data-name="star"><path d="M0,0H99V9H0ZM9,0V99H0V0Z" fill="#f66"/></g>)svg");
  auto art = std::make_shared<const Picture>(*root["star"].picture());
  const std::weak_ptr<const Picture> kept = art;

  BitmapCache cache;
  const Box screen{0, 0, 200, 200};
  for (std::uint64_t number = 1; number <= 4; ++number) {
    // Each frame a node of its own, with the same look.
    const auto node = std::make_shared<const Node>(Node{.clip = 1,
                                                        .role = Node::Role::Picture,
                                                        .born = number,
                                                        .bounds = {0, 0, 100, 100},
                                                        .cost = 1000,
                                                        .picture = art,
                                                        .look = {7, 7}});
    Damage damage(screen, kBandHeight);
    damage.add(screen);
    cache.choose(node, number, damage, {}, false, platform::Quality::Medium);
    // Once its look is remembered, nothing else holds the art.
    if (number == 3) art = nullptr;
  }
  EXPECT_GT(cache.hits().looks, 0u);
  EXPECT_FALSE(kept.expired());
}

}  // namespace
}  // namespace dollvane::display
