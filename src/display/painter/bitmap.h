#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display/painter/brush.h"
#include "display/painter/damage.h"

namespace dollvane::display {

/// A node's pixels over its bounds, painted strip by strip: one strip for each band of the screen. A strip is painted
/// when its band first needs it, by the thread that has the band, so nothing is locked.
class Bitmap {
 public:
  /// With a strip for each of the bands of `damage`.
  Bitmap(const Box& area, const Damage& damage, std::uint64_t number);
  Bitmap(const Bitmap&) = delete;

  /// What `paint` draws onto a strip: its part of the screen, in the node's pixels.
  using Painting = std::function<void(cairo_surface_t*, const Box&)>;
  /// Band `index`'s strip, painted first if it is not yet.
  cairo_surface_t* strip(std::size_t index, const Painting& paint);
  bool hasStrip(std::size_t index) const { return strips_[index] != nullptr; }
  /// Once every strip is painted, lets the bitmap be shown anywhere.
  void complete();
  /// Null until it is complete.
  cairo_surface_t* whole() const { return whole_.get(); }

  const Box& area() const { return area_; }
  std::size_t bytes() const { return bytes_; }
  /// The indices of the bands that it has a part in.
  std::size_t firstBand() const;
  std::size_t endBand() const;

  std::uint64_t lastUsed;

 private:
  Box area_;
  int bandHeight_;
  std::size_t bytes_;
  struct Unmap {
    std::size_t bytes;
    void operator()(std::uint32_t* pixels) const;
  };
  /// A large one is mapped from the system, so that it is given back whole when the bitmap goes, and leaves no hole in
  /// the heap that only bitmaps of its size could fill.
  std::unique_ptr<std::uint32_t[], Unmap> pixels_;
  std::vector<Surface> strips_;
  Surface whole_;
};

/// The memory that pixels over `box` take.
std::size_t bytesOf(const Box& box);

/// Siblings in a row that did not change, kept as one bitmap while those around them do.
struct Run {
  Run(const std::vector<NodePtr>& children, std::size_t first, std::size_t count, const Box& area, const Damage& damage,
      std::uint64_t number);

  /// Whether `children`, from `index` on, are still the members.
  bool startsAt(const std::vector<NodePtr>& children, std::size_t index) const;

  std::vector<std::weak_ptr<const Node>> members;
  Bitmap bitmap;
};

}  // namespace dollvane::display
