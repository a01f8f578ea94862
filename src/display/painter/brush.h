#pragma once

#include <cairo.h>

#include <functional>

#include "display/painter.h"
#include "display/painter/snapshot.h"

namespace dollvane::display {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

/// A surface over part of an image, which takes the image's own coordinates.
Surface surfaceOver(Image& image, const Box& area);
/// A surface over pixels that show `area`, starting at its top left corner, with rows `stride` pixels apart.
Surface surfaceOver(std::uint32_t* pixels, int stride, const Box& area);
/// A new transparent surface for part of the screen, which takes the screen's coordinates.
Surface surfaceFor(const Box& area);

/// Paints nodes onto one area of one surface. It belongs to one thread.
class Brush {
 public:
  /// Kept pixels, and where they go on the screen.
  struct Kept {
    cairo_surface_t* pixels;
    Point at;
  };
  /// Gives the kept pixels of a node that has a bitmap, which cover at least the brush's area of it.
  using BitmapSource = std::function<Kept(const Node&)>;

  Brush(cairo_surface_t* surface, const Box& area, platform::Quality quality, BitmapSource bitmaps = nullptr);
  ~Brush();
  Brush(const Brush&) = delete;

  /// Fills the area with the colour behind everything, and paints the node over it.
  void paintScreen(const Node& root);
  /// Paints the node without its own opacity, and not from its own bitmap.
  void paintContent(const Node& node, double alpha = 1);

 private:
  void paint(const Node& node, double alpha);
  void paintPicture(const Picture& picture, const Node& node, double alpha);
  void paintShape(const Shape& shape, const Node& node, double alpha);
  void setSource(const Paint& paint, const Tint& tint, double alpha);
  void trace(const Path& path);
  void clipTo(const Stencil& stencil, const Matrix& matrix);
  /// Starts a transparent layer as large as `bounds`; `endLayer` lays it down.
  void beginLayer(const Box& bounds);
  void endLayer(double alpha, const Node* mask = nullptr);

  cairo_t* cr_;
  Box area_;
  BitmapSource bitmaps_;
};

}  // namespace dollvane::display
