#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "platform/folders.h"

namespace dollvane::tests {

/// An Xvfb server of 1280 x 800 that this process and its children use as their display.
class VirtualDisplay {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 800;

  VirtualDisplay();
  ~VirtualDisplay();

  /// Moves the real mouse or types, as in `xdotool("click 1")`.
  void xdotool(const std::string& arguments) const;
  /// What the screen shows there, as 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const;

 private:
  platform::TemporaryFolder folder_;
  pid_t server_;
};

}  // namespace dollvane::tests
