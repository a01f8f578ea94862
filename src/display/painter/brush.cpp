/*
 * Turns a tree of nodes into Cairo calls on one surface, in screen coordinates. `paint` skips a
 * node outside the area, lays down its kept pixels if the keeper has them, and otherwise goes
 * through `paintContent` to its children or its picture, down to single shapes. Opacity is handed
 * down as a factor while that looks the same, and through a layer where overlapping parts would
 * show through one another. `around_` follows the stencils of the nodes being painted, so that the
 * keeper can fill its bitmaps within the same ones. All steps share one Cairo context, so saves
 * and layers must be undone in reverse order.
 */
#include "display/painter/brush.h"

#include <cmath>

namespace dollvane::display {
namespace {

constexpr Rgb kBehindEverything = 0x43284F;

cairo_matrix_t toCairo(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

void setMatrix(cairo_t* cr, const Matrix& matrix) {
  const cairo_matrix_t converted = toCairo(matrix);
  cairo_set_matrix(cr, &converted);
}

// Takes ownership of the surface. The offset puts the area's top left corner at pixel (0, 0): for
// an area that starts at row 64, what is drawn at row 70 lands in the surface's row 6.
Surface placedAt(cairo_surface_t* surface, const Box& area) {
  cairo_surface_set_device_offset(surface, -area.left, -area.top);
  return Surface(surface);
}

bool shareArea(const Box& a, const Box& b) {
  const Box both = a.within(b);
  return both.width() > 0 && both.height() > 0;
}

/// Whether giving each of its paints the opacity looks the same as giving it to the whole.
bool paintsOnce(const Picture& picture) {
  // A fill and a stroke overlap along the inner half of the line, where the fill would show
  // through a translucent stroke. A lone group passes too, since `paintPicture` decides again for
  // the shapes inside it.
  const Shape& first = picture.shapes().front();
  return picture.shapes().size() == 1 && !(first.fill && first.stroke);
}

}  // namespace

Surface surfaceOver(Image& image, const Box& area) {
  return surfaceOver(&image.pixels[static_cast<std::size_t>(area.top * image.width + area.left)], image.width, area);
}

Surface surfaceOver(std::uint32_t* pixels, int stride, const Box& area) {
  return placedAt(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                          static_cast<int>(area.width()), static_cast<int>(area.height()), stride * 4),
      area);
}

Surface surfaceFor(const Box& area) {
  return placedAt(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width()), static_cast<int>(area.height())),
      area);
}

Brush::Brush(cairo_surface_t* surface, const Box& area, platform::Quality quality, const Keeper* keeper)
    : cr_(cairo_create(surface)), area_(area), keeper_(keeper) {
  struct Care {
    cairo_antialias_t antialias;
    double tolerance;
  };
  // Never CAIRO_ANTIALIAS_FAST: in Cairo 1.16 it writes past its buffer when every pixel of a row differs from the
  // last.
  constexpr Care kByQuality[] = {
      {CAIRO_ANTIALIAS_GOOD, 0.5}, {CAIRO_ANTIALIAS_GOOD, 0.2}, {CAIRO_ANTIALIAS_BEST, 0.05}};
  // The quality's value is the index, so the rows of the table must stay in the order of the enum.
  const Care& care = kByQuality[static_cast<int>(quality)];
  cairo_set_antialias(cr_, care.antialias);
  cairo_set_tolerance(cr_, care.tolerance);
  cairo_set_miter_limit(cr_, Pen::kMiterLimit);
}

Brush::~Brush() { cairo_destroy(cr_); }

void Brush::clipTo(const std::vector<Clipping>& around) {
  for (const Clipping& clipping : around) {
    clipTo(*clipping.stencil, clipping.matrix);
    around_.push_back(clipping);
  }
}

void Brush::paintScreen(const Node& root) {
  setSource({kBehindEverything}, {}, 1);
  cairo_paint(cr_);
  paint(root, 1);
}

void Brush::paint(const Node& node, double alpha) {
  if (!shareArea(node.bounds, area_)) return;
  alpha *= node.alpha;
  // Kept pixels lack the node's own opacity, since the keeper paints them with `paintContent`; so
  // it is applied here, once. `around_` does not hold the node's own stencil yet.
  if (const Kept kept = keeper_ ? keeper_->bitmapOf(node, around_) : Kept{}; kept.pixels) return lay(kept, alpha);
  paintContent(node, alpha);
}

void Brush::lay(const Kept& kept, double alpha) {
  if (!kept.pixels) return;
  // The context may still have the last shape's matrix, which would scale or turn the bitmap. The
  // reset must come before the source is set, since Cairo places a source by the matrix of that
  // moment.
  cairo_identity_matrix(cr_);
  cairo_set_source_surface(cr_, kept.pixels, kept.at.x, kept.at.y);
  cairo_paint_with_alpha(cr_, alpha);
}

void Brush::paintContent(const Node& node, double alpha) {
  // A node with a picture shows nothing else: its stencil, mask and children are not looked at.
  if (node.picture) return paintPicture(*node.picture, node, alpha);
  if (node.stencil) {
    cairo_save(cr_);
    clipTo(*node.stencil, node.matrix);
    around_.push_back({node.stencil.get(), node.matrix});
  }
  // Two opaque children painted at 0.5 one by one would hide 0.75 of what lies behind where they
  // overlap, instead of 0.5. A single child can take the opacity itself. A mask needs the layer at
  // any opacity, as it cuts what the children show together.
  const bool layered = node.mask || (alpha < 1 && node.children.size() > 1);
  if (layered) beginLayer(node.bounds);
  paintChildren(node.children, 0, node.children.size(), layered ? 1 : alpha, true);
  if (layered) endLayer(alpha, node.mask.get());
  if (node.stencil) {
    around_.pop_back();
    cairo_restore(cr_);
  }
}

// The keeper fills a row's bitmap through this one. Asking it for a row at `first` would lead back
// to the very strip that is being painted.
void Brush::paintChildren(const std::vector<NodePtr>& children, std::size_t first, std::size_t count, double alpha) {
  paintChildren(children, first, count, alpha, false);
}

void Brush::paintChildren(const std::vector<NodePtr>& children, std::size_t first, std::size_t count, double alpha,
                          bool asAWhole) {
  for (std::size_t i = first; i < first + count;) {
    Kept kept{};
    const bool tryRun = keeper_ && (asAWhole || i != first);
    const std::size_t together = tryRun ? keeper_->runAt(children, i, area_, around_, kept) : 0;
    // A row that reaches past the range is not used: with `first` 2 and `count` 3, only one child
    // is left at index 4, so a row of two there is painted child by child.
    if (together == 0 || together > first + count - i) {
      paint(*children[i++], alpha);
      continue;
    }
    lay(kept, alpha);
    i += together;
  }
}

void Brush::paintPicture(const Picture& picture, const Node& node, double alpha) {
  // Erasers work on whatever the surface holds, so without a layer they would also rub out what
  // lies behind the picture.
  const bool layered = picture.hasErasers() || (alpha < 1 && !paintsOnce(picture));
  if (layered) beginLayer((node.matrix * picture.bounds()).grown(1));

  // Shapes in a row often share a stencil, which is then set up only once.
  const Stencil* stencil = nullptr;
  for (const Shape& shape : picture.shapes()) {
    if (!shareArea((node.matrix * shape.bounds).grown(1), area_)) continue;
    if (shape.stencil.get() != stencil) {
      if (stencil) cairo_restore(cr_);
      stencil = shape.stencil.get();
      if (stencil) cairo_save(cr_);
      // `around_` stays as it is: there are no nodes below a shape, so the keeper is not asked
      // anything within this stencil.
      if (stencil) clipTo(*stencil, node.matrix);
    }
    paintShape(shape, node, layered ? 1 : alpha);
  }
  // This must come before `endLayer`, since Cairo pops a group only at the level of saves where it
  // was pushed.
  if (stencil) cairo_restore(cr_);
  if (layered) endLayer(alpha);
}

void Brush::paintShape(const Shape& shape, const Node& node, double alpha) {
  if (shape.group) return paintPicture(*shape.group, node, alpha * shape.groupOpacity);
  const Matrix matrix = node.matrix * shape.matrix;
  // Cairo refuses a matrix that flattens everything, such as one with a scale of 0, and the
  // context then stays in error and draws nothing more.
  if (!matrix.invertible()) return;
  if (shape.erases) return erase(shape, node, matrix, alpha);
  // The matrix goes first: Cairo converts points as they are added to the path, and ties a
  // gradient to the matrix in force when it becomes the source.
  setMatrix(cr_, matrix);
  trace(*shape.path);

  if (shape.fill && shape.fill->alpha > 0) {
    setSource(*shape.fill, node.tint, alpha);
    cairo_set_fill_rule(cr_, shape.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill_preserve(cr_);
  }
  if (shape.stroke && shape.stroke->alpha > 0) {
    setSource(*shape.stroke, node.tint, alpha);
    stroke(shape.pen);
  }
  // The fill and the stroke both keep the path, which would otherwise become part of the next
  // shape's.
  cairo_new_path(cr_);
}

void Brush::erase(const Shape& shape, const Node& node, const Matrix& matrix, double alpha) {
  // Cairo rubs out a shape row by row, and each row takes its slowest path, which first clears a large buffer. The
  // shape's coverage, drawn within the clip once and then rubbed out with in one go, gives the same pixels.
  const Box reach = (node.matrix * shape.bounds).grown(2).within(area_);
  if (reach.width() <= 0 || reach.height() <= 0) return;
  const auto rubOut = [&](const Paint& paint, const auto& draw) {
    if (paint.alpha <= 0) return;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    const double left = std::floor(reach.left), top = std::floor(reach.top);
    // The clip is widened to whole pixels, 10.3 to 20.6 becoming 10 to 21, so that its own edge
    // does not weaken the coverage. It also bounds the size of the group.
    cairo_rectangle(cr_, left, top, std::ceil(reach.right) - left, std::ceil(reach.bottom) - top);
    cairo_clip(cr_);
    cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
    setMatrix(cr_, matrix);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr_, 0, 0, 0, 1);
    trace(*shape.path);
    draw();
    cairo_new_path(cr_);
    cairo_pattern_t* coverage = cairo_pop_group(cr_);
    // The coverage is clipped already, and clipping it again would rub out less along the edges of the clip.
    cairo_reset_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
    setSource(paint, node.tint, alpha);
    cairo_mask(cr_, coverage);
    cairo_pattern_destroy(coverage);
    cairo_restore(cr_);
  };
  if (shape.fill) {
    rubOut(*shape.fill, [&] {
      cairo_set_fill_rule(cr_, shape.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      cairo_fill_preserve(cr_);
    });
  }
  if (shape.stroke) rubOut(*shape.stroke, [&] { stroke(shape.pen); });
}

void Brush::stroke(const Pen& pen) {
  cairo_set_line_width(cr_, pen.width);
  // The casts need the pen's caps and joins to have the same values as Cairo's.
  cairo_set_line_cap(cr_, static_cast<cairo_line_cap_t>(pen.cap));
  cairo_set_line_join(cr_, static_cast<cairo_line_join_t>(pen.join));
  // An empty list turns dashes off, so a plain pen does not inherit those of the last one.
  cairo_set_dash(cr_, pen.dashes.data(), static_cast<int>(pen.dashes.size()), 0);
  cairo_stroke_preserve(cr_);
}

void Brush::setSource(const Paint& paint, const Tint& tint, double alpha) {
  alpha *= paint.alpha;
  if (!paint.gradient) {
    const Channels colour = tint * Channels::of(paint.colour);
    return cairo_set_source_rgba(cr_, colour.red, colour.green, colour.blue, alpha);
  }
  const auto& [from, to, radius, matrix, stops] = *paint.gradient;
  cairo_pattern_t* pattern = radius ? cairo_pattern_create_radial(from.x, from.y, 0, to.x, to.y, *radius)
                                    : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  for (const Gradient::Stop& stop : stops) {
    const Channels colour = tint * Channels::of(stop.colour);
    cairo_pattern_add_color_stop_rgba(pattern, stop.offset, colour.red, colour.green, colour.blue, stop.alpha * alpha);
  }
  // Cairo wants the way from the shape's coordinates to the gradient's, hence the inverse: if the
  // gradient is scaled by 2, the point at 10 takes the colour at 5.
  const cairo_matrix_t toPattern = toCairo(matrix.inverse());
  cairo_pattern_set_matrix(pattern, &toPattern);
  cairo_set_source(cr_, pattern);
  cairo_pattern_destroy(pattern);
}

void Brush::trace(const Path& path) {
  for (const auto& [verb, to, first, second] : path.steps()) {
    switch (verb) {
      case Path::Verb::Move: cairo_move_to(cr_, to.x, to.y); break;
      case Path::Verb::Line: cairo_line_to(cr_, to.x, to.y); break;
      case Path::Verb::Curve: cairo_curve_to(cr_, first.x, first.y, second.x, second.y, to.x, to.y); break;
      case Path::Verb::Close: cairo_close_path(cr_); break;
    }
  }
}

void Brush::clipTo(const Stencil& stencil, const Matrix& matrix) {
  // Clips only ever narrow, so what is left is what the stencil and all those outside it let
  // through. Undoing it is up to the caller's save.
  if (stencil.outer) clipTo(*stencil.outer, matrix);
  setMatrix(cr_, matrix);
  trace(stencil.path);
  cairo_set_fill_rule(cr_, stencil.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr_);
}

bool Brush::letsThrough(const Stencil& stencil, const Matrix& matrix, const Box& box, platform::Quality quality) {
  if (box.empty()) return true;
  const Box area{std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
  const auto width = static_cast<int>(area.width()), height = static_cast<int>(area.height());
  const Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  cairo_surface_set_device_offset(coverage.get(), -area.left, -area.top);
  {
    Brush brush(coverage.get(), area, quality);
    brush.clipTo(stencil, matrix);
    cairo_identity_matrix(brush.cr_);
    cairo_paint(brush.cr_);
  }
  cairo_surface_flush(coverage.get());
  const unsigned char* rows = cairo_image_surface_get_data(coverage.get());
  const int stride = cairo_image_surface_get_stride(coverage.get());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // One pixel that is partly covered is enough to say no. A stencil that ends at 20.6 leaves
      // about 153 in column 20, even if the box ends there too.
      if (rows[y * stride + x] != 255) return false;
    }
  }
  return true;
}

// The save made here is undone by `endLayer`, so each call needs its partner. Whatever is painted
// outside `bounds` is lost.
void Brush::beginLayer(const Box& bounds) {
  const Box box = bounds.within(area_);
  const double left = std::floor(box.left), top = std::floor(box.top);
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_rectangle(cr_, left, top, std::ceil(box.right) - left, std::ceil(box.bottom) - top);
  cairo_clip(cr_);
  cairo_push_group(cr_);
}

void Brush::endLayer(double alpha, const Node* mask) {
  if (mask) {
    cairo_push_group(cr_);
    paintContent(*mask);
    cairo_pop_group_to_source(cr_);
    // Keeps the layer by the mask's alpha and clears it where the mask shows nothing; the mask's
    // colours do not matter. The operator belongs to the layer's state, so popping the layer
    // brings back the earlier one.
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
    cairo_paint(cr_);
  }
  cairo_pop_group_to_source(cr_);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

}  // namespace dollvane::display
