#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "display/painter.h"

namespace dollvane::display {

/// Composes frames with OpenGL ES 2: each picture is a texture of its look, painted by Cairo the first time that it is
/// shown and then only moved, turned and faded by the graphics processor; stencils, masks and the opacity of groups are
/// layers that are laid down through their coverage. It needs an OpenGL ES 2 context current on the calling thread for
/// the whole of its life.
class GpuPainter {
 public:
  /// What the last frame cost.
  struct Figures {
    /// It differed from the frame before.
    bool changed = false;
    /// The CPU time of the painter's own work, on all its threads, without the time spent inside GL calls.
    double ownCpuMs = 0;
    /// The CPU time of the calling thread inside GL calls.
    double glCpuMs = 0;
    std::size_t uploadBytes = 0;
    int draws = 0;
    int looksPainted = 0;
    int looks = 0;
    /// Looks whose vertices came from the frame before, as they were or shifted, since what drew them was the same.
    int looksDrawnAgain = 0;
  };

  /// What the textures of looks may take by default.
  static constexpr std::size_t kTextureBudget = 48 << 20;

  /// It paints new looks on `threads` threads, its caller's included: by default, one for each CPU, up to eight. Its
  /// textures take about `textureBudget` bytes, and more only while a single frame shows more.
  explicit GpuPainter(unsigned threads = 0, std::size_t textureBudget = kTextureBudget);
  ~GpuPainter();

  /// Composes the stage's frame at its screen size. If nothing changed, it does nothing.
  void paint(const Stage& stage, platform::Quality quality = platform::Quality::Medium);
  /// In a frame in which nothing changed, paints and sends the new looks of what the stage holds ahead, the largest
  /// first, in the room left within the budget, and begins none after `deadline`: the frame that shows them then sends
  /// nothing. Returns how many it painted, which the figures of the frame count with what they cost.
  int paintAhead(const Stage& stage, platform::Quality quality, std::chrono::steady_clock::time_point deadline);
  /// The last frame, read back from the graphics processor.
  const Image& image();
  /// Waits until the graphics processor has finished the frame.
  void finish();
  /// Draws the last frame onto the framebuffer that is bound, which is `size` large, such as a window's.
  void present(platform::PixelSize size);

  const Figures& figures() const;
  /// The memory that the textures of looks take.
  std::size_t textureBytes() const;

 private:
  struct Workings;
  std::unique_ptr<Workings> workings_;
};

}  // namespace dollvane::display
