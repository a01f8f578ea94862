#pragma once

#include <cairo.h>

#include <vector>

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

/// A stencil where a node around places it.
struct Clipping {
  const Stencil* stencil;
  Matrix matrix;
};

/// Paints nodes onto one area of one surface. It belongs to one thread.
class Brush {
 public:
  /// Kept pixels, and where they go on the screen.
  struct Kept {
    cairo_surface_t* pixels;
    Point at;
  };
  /// Gives the pixels that the painter keeps, which cover at least the brush's area of what they show.
  class Keeper {
   public:
    /// Those of the node, if it is kept; null pixels if it is not. What it paints of them, it paints within the
    /// stencils `around`, as the brush would paint the node.
    virtual Kept bitmapOf(const Node& node, const std::vector<Clipping>& around) const = 0;
    /// How many of the children from `index` on are kept together, if any, and their pixels, which are null if they lie
    /// outside `area`.
    virtual std::size_t runAt(const std::vector<NodePtr>& children, std::size_t index, const Box& area,
                              const std::vector<Clipping>& around, Kept& kept) const = 0;

   protected:
    ~Keeper() = default;
  };

  Brush(cairo_surface_t* surface, const Box& area, platform::Quality quality, const Keeper* keeper = nullptr);
  ~Brush();
  Brush(const Brush&) = delete;

  /// Clips all that follows to the stencils, as the nodes around would. Within a stencil, Cairo fills a shape that
  /// crosses itself otherwise than alone, by as much as a whole pixel's coverage, even where the stencil lets all of it
  /// through: so a bitmap is painted within the stencils that it is shown through.
  void clipTo(const std::vector<Clipping>& around);
  /// Fills the area with the colour behind everything, and paints the node over it.
  void paintScreen(const Node& root);
  /// Paints the node without its own opacity, and not from its own bitmap.
  void paintContent(const Node& node, double alpha = 1);
  /// Paints `count` of the children from `first` on, as their parent would, but not from the bitmap of those very
  /// children together.
  void paintChildren(const std::vector<NodePtr>& children, std::size_t first, std::size_t count, double alpha = 1);

  /// Whether the stencil, placed by `matrix`, lets all of `box` through. Where its edge crosses what lies inside it, a
  /// bitmap of that seen through it differs from the shapes clipped one by one, since Cairo clips a shape exactly.
  static bool letsThrough(const Stencil& stencil, const Matrix& matrix, const Box& box, platform::Quality quality);

 private:
  void paint(const Node& node, double alpha);
  void lay(const Kept& kept, double alpha);
  void paintChildren(const std::vector<NodePtr>& children, std::size_t first, std::size_t count, double alpha,
                     bool asAWhole);
  void paintPicture(const Picture& picture, const Node& node, double alpha);
  void paintShape(const Shape& shape, const Node& node, double alpha);
  /// Rubs out what the shape covers, through a layer of its coverage.
  void erase(const Shape& shape, const Node& node, const Matrix& matrix, double alpha);
  /// Strokes the path, and keeps it.
  void stroke(const Pen& pen);
  void setSource(const Paint& paint, const Tint& tint, double alpha);
  void trace(const Path& path);
  void clipTo(const Stencil& stencil, const Matrix& matrix);
  /// Starts a transparent layer as large as `bounds`; `endLayer` lays it down.
  void beginLayer(const Box& bounds);
  void endLayer(double alpha, const Node* mask = nullptr);

  cairo_t* cr_;
  Box area_;
  const Keeper* keeper_;
  /// The stencils that what it paints now is clipped to.
  std::vector<Clipping> around_;
};

}  // namespace dollvane::display
