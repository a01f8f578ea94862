#include "display/painter.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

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
class BandJob final : public Brush::Keeper {
 public:
  BandJob(const BitmapCache& cache, std::size_t index, platform::Quality quality, bool onScreen = true)
      : cache_(cache), index_(index), quality_(quality), onScreen_(onScreen) {}

  Brush::Kept bitmapOf(const Node& node, const std::vector<Clipping>& around) const override {
    const BitmapCache::Kept* kept = cache_.keptOf(node);
    // What is shown a fraction of a pixel away is painted where it is once it rests, which a bitmap around it would
    // not see: it keeps the shapes.
    if (!kept || (!onScreen_ && kept->snapped())) return {};
    Bitmap& bitmap = *kept->bitmap;
    if (bitmap.whole() && kept->key.offset != Point{}) return {bitmap.whole(), kept->place()};
    const BandJob inside(cache_, index_, quality_, false);
    const auto paint = [&](cairo_surface_t* strip, const Box& area) {
      Brush brush(strip, area, quality_, &inside);
      brush.clipTo(around);
      brush.paintContent(node);
    };
    return {bitmap.strip(index_, paint), {}};
  }

  std::size_t runAt(const std::vector<NodePtr>& children, std::size_t index, const Box& area,
                    const std::vector<Clipping>& around, Brush::Kept& kept) const override {
    Run* run = cache_.rowFrom(*children[index]);
    if (!run || !run->startsAt(children, index)) return 0;
    const std::size_t count = run->members.size();
    if (!run->bitmap.area().overlaps(area)) return count;
    const BandJob inside(cache_, index_, quality_, false);
    const auto paint = [&](cairo_surface_t* strip, const Box& part) {
      Brush brush(strip, part, quality_, &inside);
      brush.clipTo(around);
      brush.paintChildren(children, index, count);
    };
    kept = {run->bitmap.strip(index_, paint), {}};
    return count;
  }

 private:
  const BitmapCache& cache_;
  std::size_t index_;
  platform::Quality quality_;
  bool onScreen_;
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
  Workings(Moves moves, unsigned threads, Caches caches)
      : camera(caches.texts),
        moves(moves),
        bitmaps(caches),
        workers(threads),
        bandHeight(workers.threads() > 1 ? kBandHeight : kOneThreadsBand) {}

  Image image;
  Camera camera;
  NodePtr shown;
  /// The last snapshot of what is expected to show soon.
  NodePtr ahead;
  /// How long painting ahead took lately for each unit of cost.
  std::atomic<double> msPerCost = 0;
  platform::Quality quality = platform::Quality::Medium;
  Moves moves;
  BitmapCache bitmaps;
  /// What was shown a fraction of a pixel away from where it is: once it rests, it is painted where it is.
  std::vector<std::weak_ptr<const Node>> snapped;
  Workers workers;
  int bandHeight;

  /// Paints the whole of these bitmaps, which the bands will show elsewhere than where they were painted.
  void complete(const std::vector<BitmapCache::ToComplete>& bitmaps) {
    std::vector<std::pair<std::size_t, std::size_t>> strips;
    for (std::size_t which = 0; which < bitmaps.size(); ++which) {
      const Bitmap& bitmap = *bitmaps[which].bitmap;
      for (std::size_t i = bitmap.firstBand(); i < bitmap.endBand(); ++i) strips.emplace_back(which, i);
    }
    // The strips are painted without the bitmaps inside them, whose strips other jobs could be painting.
    workers.run(strips.size(), [&](std::size_t job) {
      const BitmapCache::ToComplete& each = bitmaps[strips[job].first];
      each.bitmap->strip(strips[job].second, [&](cairo_surface_t* strip, const Box& area) {
        Brush brush(strip, area, quality);
        brush.clipTo(each.around);
        brush.paintContent(*each.node);
      });
    });
    for (const BitmapCache::ToComplete& each : bitmaps) each.bitmap->complete();
  }
};

Painter::Painter(Moves moves, unsigned threads) : Painter(moves, threads, Caches{}) {}
Painter::Painter(Moves moves, unsigned threads, Caches caches)
    : workings_(std::make_unique<Workings>(moves, threads == 0 ? usableCpus() : threads, caches)) {}
Painter::~Painter() = default;

std::vector<PixelRect> Painter::paint(const Stage& stage, platform::Quality quality) {
  Workings& w = *workings_;
  if (resize(w.image, stage.screenSize()) || quality != w.quality) w.shown = nullptr;
  w.quality = quality;
  if (w.image.pixels.empty()) return {};

  NodePtr previous = std::exchange(w.shown, w.camera.take(stage, w.shown));
  const NodePtr& root = w.shown;
  std::vector<Camera::Move> moves = w.camera.takeMoves();
  Damage damage(areaOf(w.image), w.bandHeight);
  if (!previous) damage.add(areaOf(w.image));
  if (previous && previous != root) damage.addChanges(*previous, *root);
  const bool changed = previous != root;
  previous = nullptr;

  // What is still there did not move again, so it has come to rest.
  bool resting = false;
  for (const auto& held : std::exchange(w.snapped, {})) {
    const NodePtr node = held.lock();
    const auto movedOn = [&](const Camera::Move& move) { return move.from == node; };
    if (!node || std::any_of(moves.begin(), moves.end(), movedOn)) continue;
    w.bitmaps.letGo(*node);
    damage.add(node->bounds);
    resting = true;
  }
  if (!changed && !resting) return {};

  const bool snap = w.moves == Moves::snapWhileTouched && stage.pressed();
  const BitmapCache::Choice choice = w.bitmaps.choose(root, w.camera.number(), damage, std::move(moves), snap, quality);
  w.snapped.assign(choice.snapped.begin(), choice.snapped.end());
  w.complete(choice.toComplete);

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
    const BandJob keeper(w.bitmaps, index, quality);
    Brush(surface.get(), area, quality, &keeper).paintScreen(*root);
  });
  return touched;
}

bool Painter::paintAhead(const Stage& stage, std::chrono::steady_clock::time_point deadline) {
  Workings& w = *workings_;
  // Until a frame is shown, its size and quality are unknown.
  if (!w.shown) return true;
  w.ahead = w.camera.take(stage, stage.ahead(), w.ahead);
  const Damage damage(areaOf(w.image), w.bandHeight);
  const std::vector<BitmapCache::Ahead> looks = w.bitmaps.planAhead(w.ahead, w.camera.number(), damage, w.quality);
  std::vector<std::pair<std::size_t, std::size_t>> strips;
  for (std::size_t which = 0; which < looks.size(); ++which) {
    const Bitmap& bitmap = *looks[which].bitmap;
    for (std::size_t i = bitmap.firstBand(); i < bitmap.endBand(); ++i) {
      if (!bitmap.hasStrip(i)) strips.emplace_back(which, i);
    }
  }
  // A strip that is begun is finished, so one is begun only if it is likely to be done by the deadline: at the pace
  // of the last ones, by its share of its look's cost.
  using Clock = std::chrono::steady_clock;
  w.workers.run(strips.size(), [&](std::size_t job) {
    const BitmapCache::Ahead& look = looks[strips[job].first];
    const Box& area = look.bitmap->area();
    const Box band = damage.band(strips[job].second);
    const double share = look.node->cost * (std::min(area.bottom, band.bottom) - std::max(area.top, band.top)) /
                         std::max(1.0, area.height());
    const Clock::time_point start = Clock::now();
    if (start + std::chrono::duration<double, std::milli>(share * w.msPerCost.load()) >= deadline) return;
    look.bitmap->strip(strips[job].second, [&](cairo_surface_t* strip, const Box& part) {
      Brush(strip, part, w.quality).paintContent(*look.node);
    });
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (share > 0) w.msPerCost.store((w.msPerCost.load() + ms / share) / 2);
  });
  bool done = true;
  for (const BitmapCache::Ahead& look : looks) {
    const Bitmap& bitmap = *look.bitmap;
    bool whole = true;
    for (std::size_t i = bitmap.firstBand(); i < bitmap.endBand(); ++i) whole = whole && bitmap.hasStrip(i);
    if (whole) look.bitmap->complete();
    done = done && whole;
  }
  return done;
}

const Image& Painter::image() const { return workings_->image; }

std::size_t Painter::bitmapBytes() const { return workings_->bitmaps.bytes(); }

Painter::Hits Painter::hits() const {
  Hits hits = workings_->bitmaps.hits();
  hits.texts = workings_->camera.typesetter().hits();
  return hits;
}

struct PlainPainter::Workings {
  Image image;
  /// It sets each text anew, so that it does not share a fault of what the painter remembers.
  Camera camera{false};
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
