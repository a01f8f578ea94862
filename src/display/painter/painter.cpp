#include "display/painter.h"

#include <stdexcept>

#include "display/painter/bitmap_cache.h"
#include "display/painter/workers.h"
#include "display/stage.h"

namespace dollvane::display {
namespace {

/// Gives the image the stage's size, and says whether that was a change.
bool resize(Image& image, platform::PixelSize size) {
  if (size == platform::PixelSize{image.width, image.height}) return false;
  image = {size.width, size.height, std::vector<std::uint32_t>(std::size_t{1} * size.width * size.height)};
  return true;
}

Box areaOf(const Image& image) { return {0, 0, 1.0 * image.width, 1.0 * image.height}; }

/// Paints one band's damage, filling in that band's strips of the bitmaps on the way.
struct BandJob {
  std::size_t index;
  Box band;
  platform::Quality quality;

  cairo_surface_t* operator()(const Node& node) const {
    Surface& strip = node.bitmap->strips[index];
    if (!strip) {
      const Box area = node.bounds.within(band);
      strip = surfaceFor(area);
      Brush(strip.get(), area, quality, *this).paintContent(node);
    }
    return strip.get();
  }
};

}  // namespace

void Image::writePng(const std::string& file) const {
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
  const Surface surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, width, height, width * 4));
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file);
  }
}

struct Painter::Workings {
  Image image;
  Camera camera;
  NodePtr shown;
  platform::Quality quality = platform::Quality::Medium;
  BitmapCache bitmaps;
  Workers workers;
};

Painter::Painter() : workings_(std::make_unique<Workings>()) {}
Painter::~Painter() = default;

std::vector<PixelRect> Painter::paint(const Stage& stage, platform::Quality quality) {
  Workings& w = *workings_;
  if (resize(w.image, stage.screenSize()) || quality != w.quality) w.shown = nullptr;
  w.quality = quality;
  if (w.image.pixels.empty()) return {};

  const NodePtr root = w.camera.take(stage, w.shown);
  if (root == w.shown) return {};
  Damage damage(areaOf(w.image));
  w.shown ? damage.addChanges(*w.shown, *root) : damage.add(areaOf(w.image));
  w.shown = root;
  w.bitmaps.choose(root, w.camera.number(), damage);

  std::vector<std::size_t> bands;
  std::vector<PixelRect> touched;
  for (std::size_t i = 0; i < damage.bands().size(); ++i) {
    const Box& area = damage.bands()[i];
    if (area.empty()) continue;
    bands.push_back(i);
    touched.push_back({static_cast<int>(area.left), static_cast<int>(area.top), static_cast<int>(area.width()),
                       static_cast<int>(area.height())});
  }
  w.workers.run(bands.size(), [&](std::size_t job) {
    const std::size_t index = bands[job];
    const Box& area = damage.bands()[index];
    const Surface surface = surfaceOver(w.image, area);
    Brush(surface.get(), area, quality, BandJob{index, damage.band(index), quality}).paintScreen(*root);
  });
  return touched;
}

const Image& Painter::image() const { return workings_->image; }

std::size_t Painter::bitmapBytes() const { return workings_->bitmaps.bytes(); }

struct PlainPainter::Workings {
  Image image;
  Camera camera;
};

PlainPainter::PlainPainter() : workings_(std::make_unique<Workings>()) {}
PlainPainter::~PlainPainter() = default;

const Image& PlainPainter::paint(const Stage& stage, platform::Quality quality) {
  Image& image = workings_->image;
  resize(image, stage.screenSize());
  if (image.pixels.empty()) return image;
  const Surface surface = surfaceOver(image, areaOf(image));
  Brush(surface.get(), areaOf(image), quality).paintScreen(*workings_->camera.take(stage, nullptr));
  return image;
}

}  // namespace dollvane::display
