#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace dollvane::display {

class Stage;

/// Opaque pixels, 0xFFRRGGBB, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  /// Throws if the file cannot be written.
  void writePng(const std::string& file) const;
};

using platform::PixelRect;

/// The CPUs that this process may run on, which can be fewer than the machine has; at least 1.
unsigned usableCpus();

/// Paints a stage, frame after frame, doing as little as it can: it repaints only what changed, keeps what did not as
/// bitmaps, and shares the work among threads.
class Painter {
 public:
  /// How it shows a part of the picture that did not change but moved by a fraction of a pixel.
  enum class Moves {
    exact,             ///< Always where it is.
    snapWhileTouched,  ///< While a finger is down, at the nearest whole pixel, and where it is once it rests.
  };

  /// What it keeps so as to do less: kinds of bitmap, texts that are set, and answers about stencils. Each can be
  /// switched off, to measure what it brings or to try the others alone.
  struct Caches {
    bool unchanged = true;  ///< What did not change but has to be painted again, and what comes new and does not play.
    bool moved = true;      ///< What did no more than move, shown from the bitmap that it had.
    bool rows = true;       ///< Unchanged siblings in a row between changing ones, together.
    bool looks = true;      ///< A look that keeps coming back, from the bitmap of its third time.
    bool texts = true;      ///< Words set in a style once, for as long as they are shown.
    /// Whether the stencils around a part let all of it through, asked once for as long as the part is shown.
    bool stencilChecks = true;
    /// The costly parts inside a bitmap of what did not change, each in a bitmap of its own too, so that they are
    /// still kept when something else inside that bitmap changes.
    bool nested = true;
    /// Looks of what the rules expect to show soon, painted ahead in frames with time to spare (with `looks`).
    bool ahead = true;
  };
  /// How many times each of them was used in place of painting, setting a text or asking again, since the painter was
  /// made.
  struct Hits {
    std::uint64_t unchanged = 0;
    std::uint64_t moved = 0;
    std::uint64_t rows = 0;
    std::uint64_t looks = 0;
    std::uint64_t texts = 0;
    std::uint64_t stencilChecks = 0;
    std::uint64_t nested = 0;
    std::uint64_t ahead = 0;
  };

  /// It paints on `threads` threads, its caller's included: by default, one for each CPU that the process may use.
  explicit Painter(Moves moves = Moves::exact, unsigned threads = 0);
  /// With only `caches`.
  Painter(Moves moves, unsigned threads, Caches caches);
  ~Painter();

  /// Brings `image()` up to date, at the stage's screen size, and returns the rectangles that it touched.
  std::vector<PixelRect> paint(const Stage& stage, platform::Quality quality = platform::Quality::Medium);
  /// Paints the looks of what the rules placed under `Stage::ahead()` into its memory, within its bound, until
  /// `deadline`, so that the frame which shows them copies them; it goes on where it stopped the next time. Call it
  /// after `paint`, with what is left of the frame. Returns whether all that it would paint ahead is painted.
  bool paintAhead(const Stage& stage, std::chrono::steady_clock::time_point deadline);
  const Image& image() const;
  /// The memory that the kept bitmaps take.
  std::size_t bitmapBytes() const;
  Hits hits() const;

 private:
  struct Workings;
  std::unique_ptr<Workings> workings_;
};

/// Paints the whole screen every time, on one thread and with no bitmaps: the measure of Painter's pixels and speed.
class PlainPainter {
 public:
  PlainPainter();
  ~PlainPainter();

  const Image& paint(const Stage& stage, platform::Quality quality = platform::Quality::Medium);

 private:
  struct Workings;
  std::unique_ptr<Workings> workings_;
};

}  // namespace dollvane::display
