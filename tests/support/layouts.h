#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "play/player.h"

namespace dollvane::tests {

/// A small screen of each layout, and a first start that chooses that layout.
struct Device {
  const char* name;
  platform::PixelSize screen;
  ScreenLayout layout;
};

inline void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

inline auto eachLayout() {
  return testing::Values(Device{"portrait", {360, 684}, ScreenLayout::portrait},
                         Device{"landscape", {480, 640}, ScreenLayout::landscape},
                         Device{"wide", {360, 640}, ScreenLayout::wide});
}

/// Plays from a first start to the home scene, in the device's layout.
void startIn(play::Player& player, const Device& device);

}  // namespace dollvane::tests
