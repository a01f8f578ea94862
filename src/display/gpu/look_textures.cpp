#include "display/gpu/look_textures.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <span>
#include <thread>
#include <utility>

namespace dollvane::display {
namespace {

/// Textures are painted at about twice the scale shown, in steps of a quarter of an octave, so that a part that sways
/// or is stretched a little keeps its texture; sampled with a small tent around each pixel, that stays close to
/// painting it where it is.
constexpr double kOversampling = 2;
/// A look that covers more pixels than this, such as a panel or a background, is kept at the scale shown: four times
/// its pixels would take several screens of memory each, and such looks move by whole pixels, if at all.
constexpr double kLargeLook = 256 * 1024;
constexpr int kStepsAnOctave = 4;
/// A shared page of which a frame shows less than a part in this many is let go when the textures are over budget.
constexpr std::size_t kSparse = 4;
/// Shared pages are small enough that this many fit in the budget.
constexpr std::size_t kPagesInBudget = 3;
/// Transparent texels around the look, so that its edge is sampled like its inside.
constexpr int kMargin = 2;
/// A look larger than this, such as a background, is kept at a lower scale rather than take a screen's worth of
/// memory four times over.
constexpr double kMostTexels = 4 << 20;
/// Of a look of more pixels than this, of which more than half lies off the screen, only the part on it is painted,
/// reaching out from the screen to whole multiples of `kClipStep` pixels.
constexpr double kClipFrom = 64 * 1024;
constexpr double kClipStep = 128;

/// Pixels as many as this are mapped from the system, and given back whole once uploaded: from the heap, the pixels of
/// many new looks at once, painted on several threads, would leave it as large as they were at most.
constexpr std::size_t kMappedFrom = 64 << 10;
/// New looks are painted this many bytes at a time into memory that is kept for them, and uploaded from it: memory
/// mapped anew for each costs more in faults than painting into it, and the looks of a new scene would take as much
/// again as their textures until uploaded.
constexpr std::size_t kStaging = 8 << 20;
/// The same for the driver's blocks, such as the pages of a renderer on the CPU.
constexpr int kDriverMappedFrom = 512 << 10;

Surface blank(cairo_format_t format, int width, int height) {
  const int stride = cairo_format_stride_for_width(format, width);
  const std::size_t bytes = std::size_t{1} * stride * height;
  if (bytes < kMappedFrom) return Surface(cairo_image_surface_create(format, width, height));
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) throw std::bad_alloc();
  Surface surface(
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format, width, height, stride));
  struct Mapping {
    void* pixels;
    std::size_t bytes;
  };
  static const cairo_user_data_key_t kMapping{};
  cairo_surface_set_user_data(surface.get(), &kMapping, new Mapping{pixels, bytes}, [](void* data) {
    const auto* mapping = static_cast<Mapping*>(data);
    munmap(mapping->pixels, mapping->bytes);
    delete mapping;
  });
  return surface;
}

double scaleOf(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

int levelOf(const Matrix& matrix, const Box& area) {
  const double shown = scaleOf(matrix);
  const double scale = shown * (area.width() * area.height() * shown * shown > kLargeLook ? 1 : kOversampling);
  if (!(scale > 0) || !std::isfinite(scale)) return 0;
  return std::clamp(static_cast<int>(std::ceil(std::log2(scale) * kStepsAnOctave - 1e-9)), -8 * kStepsAnOctave,
                    6 * kStepsAnOctave);
}

/// A surface on `pixels`, cleared; or, without them, on memory of its own.
Surface blank(cairo_format_t format, int width, int height, unsigned char* pixels) {
  if (!pixels) return blank(format, width, height);
  const int stride = cairo_format_stride_for_width(format, width);
  std::memset(pixels, 0, std::size_t{1} * stride * height);
  return Surface(cairo_image_surface_create_for_data(pixels, format, width, height, stride));
}

Surface painted(const LookTexture& texture, platform::Quality quality, unsigned char* pixels) {
  const Box area{0, 0, 1.0 * texture.width, 1.0 * texture.height};
  const Matrix& toTexels = texture.toTexels;
  Node look;
  look.role = Node::Role::Picture;
  look.matrix = toTexels;
  look.bounds = area;
  if (texture.picture) {
    look.picture = texture.picture;
    Surface surface = blank(CAIRO_FORMAT_ARGB32, texture.width, texture.height, pixels);
    Brush(surface.get(), area, quality).paintContent(look);
    return surface;
  }
  // The stencil's coverage is a white rectangle seen through it, so that its edges are smoothed as the CPU painter
  // smooths them.
  auto rectangle = std::make_shared<Picture>();
  rectangle->add({.path = std::make_shared<Path>(Path::rectangle(texture.area())), .fill = Paint{0xFFFFFF}});
  look.picture = std::move(rectangle);
  Node clip;
  clip.matrix = toTexels;
  clip.bounds = area;
  clip.stencil = texture.stencil;
  clip.children.push_back(std::make_shared<const Node>(std::move(look)));
  Surface surface = blank(CAIRO_FORMAT_A8, texture.width, texture.height, pixels);
  Brush(surface.get(), area, quality).paintContent(clip);
  return surface;
}

/// The staging memory that a look is painted into, in whole cache lines.
std::size_t stagedBytes(const LookTexture& texture) {
  const int stride =
      cairo_format_stride_for_width(texture.picture ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_A8, texture.width);
  return (std::size_t{1} * stride * texture.height + 63) / 64 * 64;
}

}  // namespace

std::size_t LookTexture::bytes() const { return std::size_t{1} * width * height * (picture ? 4 : 1); }

static GLint largestTexture() {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  return std::min(largest, 4096);
}

/// Shared pages as large as the renderer allows, up to 2048 texels square, but no larger than a part of the budget: a
/// page stays as long as any of its looks is shown.
static int pageSide(std::size_t budget, GLint largest) {
  int side = std::min(largest, 2048);
  while (side > 64 && std::size_t{4} * side * side * kPagesInBudget > budget) side /= 2;
  return side;
}

LookTextures::LookTextures(std::size_t budget)
    : budget_(budget), largest_(largestTexture()), atlas_(pageSide(budget, largest_)) {
  // A renderer on the CPU keeps each page on the heap; with the threshold that the heap raises to the largest block
  // given back, pages that come and go leave it as large as the most that were ever kept at once. Blocks of this size
  // and more are mapped on their own and given back whole.
  mallopt(M_MMAP_THRESHOLD, kDriverMappedFrom);
}

LookTextures::~LookTextures() = default;

LookTexture* LookTextures::exactly(const std::shared_ptr<const void>& art, bool alone, const Box& area,
                                   const Matrix& matrix, std::uint64_t frame, bool& added) {
  Seen& seen = seen_[art.get()];
  if (seen.art.expired()) seen = {.art = art};
  const bool upright = matrix.b == 0 && matrix.c == 0 && matrix.a != 0 && matrix.d != 0 &&
                       std::isfinite(matrix.a * matrix.d * matrix.tx * matrix.ty);
  if (seen.restless) return nullptr;
  if (!upright || (seen.lastShown && (seen.across != matrix.a || seen.down != matrix.d))) {
    seen.restless = true;
    return nullptr;
  }
  constexpr double kPhases = 256;
  const double phaseX = std::round((matrix.tx - std::floor(matrix.tx)) * kPhases) / kPhases;
  const double phaseY = std::round((matrix.ty - std::floor(matrix.ty)) * kPhases) / kPhases;
  Key key{.art = art.get(),
          .level = 0,
          .alone = alone,
          .exact = true,
          .across = matrix.a,
          .down = matrix.d,
          .phaseX = static_cast<int>(phaseX * kPhases),
          .phaseY = static_cast<int>(phaseY * kPhases)};
  // Where its pixels lie on the screen, but for whole pixels; of one much larger than the screen, only the part that
  // lies on it, in whole steps, so that it is the same part while it stands still.
  const Box shown = Matrix{matrix.a, 0, 0, matrix.d, phaseX, phaseY} * area;
  Box part{std::floor(shown.left) - kMargin, std::floor(shown.top) - kMargin, std::ceil(shown.right) + kMargin,
           std::ceil(shown.bottom) + kMargin};
  const Point whole{matrix.tx - phaseX, matrix.ty - phaseY};
  const Box screen{screen_.left - whole.x, screen_.top - whole.y, screen_.right - whole.x, screen_.bottom - whole.y};
  const auto down = [](double at) { return std::floor(at / kClipStep) * kClipStep; };
  const auto up = [](double at) { return std::ceil(at / kClipStep) * kClipStep; };
  const Box onScreen = Box{down(screen.left), down(screen.top), up(screen.right), up(screen.bottom)}.within(part);
  if (onScreen.empty()) return nullptr;
  const double texels = part.width() * part.height();
  const bool clipped = texels > kClipFrom && 2 * onScreen.width() * onScreen.height() < texels;
  if (clipped) {
    part = onScreen;
    key.left = static_cast<int>(part.left);
    key.top = static_cast<int>(part.top);
    key.right = static_cast<int>(part.right);
    key.bottom = static_cast<int>(part.bottom);
  }
  if (const auto found = textures_.find(key); found != textures_.end()) {
    seen.lastShown = frame;
    added = false;
    atlas_.use(found->second.place.page, frame);
    found->second.lastUsed = frame;
    return &found->second;
  }
  // Shown at another place within a pixel in the frame before, and not yet in this one: it moves by fractions.
  if (seen.lastShown && seen.lastShown != frame && frame - seen.lastShown <= 2 &&
      (seen.phaseX != key.phaseX || seen.phaseY != key.phaseY)) {
    seen.restless = true;
    return nullptr;
  }
  const double left = part.left, top = part.top, width = part.width(), height = part.height();
  if (width > largest_ || height > largest_ || width * height > kMostTexels) return nullptr;
  seen.across = matrix.a;
  seen.down = matrix.d;
  seen.phaseX = key.phaseX;
  seen.phaseY = key.phaseY;
  seen.lastShown = frame;
  LookTexture& texture = textures_[key];
  texture.alone = alone;
  texture.lastUsed = frame;
  texture.exact = true;
  texture.clipped = clipped;
  texture.width = static_cast<int>(width);
  texture.height = static_cast<int>(height);
  texture.toTexels = {matrix.a, 0, 0, matrix.d, phaseX - left, phaseY - top};
  added = true;
  new_.push_back(&texture);
  return &texture;
}

LookTexture& LookTextures::find(const std::shared_ptr<const void>& art, bool alone, const Box& area,
                                const Matrix& matrix, std::uint64_t frame, bool& added) {
  if (LookTexture* exact = exactly(art, alone, area, matrix, frame, added)) return *exact;
  const int level = levelOf(matrix, area);
  // A part that is stretched or shrunk a little, as one that breathes or comes nearer, keeps the texture that it has.
  for (const int near : {level, level + 1, level - 1}) {
    const auto found = textures_.find({art.get(), near, alone});
    if (found == textures_.end()) continue;
    added = false;
    atlas_.use(found->second.place.page, frame);
    found->second.lastUsed = frame;
    return found->second;
  }
  LookTexture& texture = textures_[{art.get(), level, alone}];
  texture.alone = alone;
  texture.lastUsed = frame;
  added = true;

  double scale = std::exp2(1.0 * level / kStepsAnOctave);
  const auto texels = [&](double length) { return std::max(1, static_cast<int>(std::ceil(length * scale))); };
  const double most = largest_ - 2 * kMargin;
  const double over = std::max({texels(area.width()) / most, texels(area.height()) / most,
                                std::sqrt(1.0 * texels(area.width()) * texels(area.height()) / kMostTexels)});
  if (over > 1) scale /= over * 1.01;
  texture.width = texels(area.width()) + 2 * kMargin;
  texture.height = texels(area.height()) + 2 * kMargin;
  texture.toTexels = {scale, 0, 0, scale, kMargin - area.left * scale, kMargin - area.top * scale};
  new_.push_back(&texture);
  return texture;
}

LookTexture& LookTextures::of(const std::shared_ptr<const Picture>& picture, const Matrix& matrix, std::uint64_t frame,
                              Page page) {
  bool added = false;
  LookTexture& texture = find(picture, page == alone, picture->bounds(), matrix, frame, added);
  if (added) texture.picture = picture;
  return texture;
}

LookTexture& LookTextures::of(const std::shared_ptr<const Stencil>& stencil, const Matrix& matrix,
                              std::uint64_t frame) {
  bool added = false;
  LookTexture& texture = find(stencil, true, stencil->bounds, matrix, frame, added);
  if (added) texture.stencil = stencil;
  return texture;
}

std::size_t LookTextures::paintNew(platform::Quality quality, unsigned threads, std::uint64_t frame, double& helpersMs,
                                   GlClock& gl) {
  if (new_.empty()) return 0;
  // What the frame does not show makes room for its new looks first, so that the two are never kept at once.
  std::size_t coming = 0;
  for (const LookTexture* texture : new_) coming += texture->bytes();
  letGo(atlas_.leastRecentlyUsed(budget_ - std::min(budget_, coming), frame), gl);

  return paintAndUpload(std::exchange(new_, {}), quality, threads, frame, helpersMs, gl,
                        std::chrono::steady_clock::time_point::max());
}

std::size_t LookTextures::paintAndUpload(const std::vector<LookTexture*>& looks, platform::Quality quality,
                                         unsigned threads, std::uint64_t frame, double& helpersMs, GlClock& gl,
                                         std::chrono::steady_clock::time_point deadline) {
  std::size_t sent = 0;
  for (std::size_t first = 0; first < looks.size();) {
    // As many as fit in the staging memory at once, or one that does not fit on its own.
    std::vector<unsigned char*> into;
    std::size_t staged = 0;
    for (std::size_t i = first; i < looks.size(); ++i) {
      const std::size_t bytes = stagedBytes(*looks[i]);
      if (staged + bytes > kStaging) {
        if (i == first) into.push_back(nullptr);
        break;
      }
      if (!staging_) staging_ = std::make_unique<unsigned char[]>(kStaging);
      into.push_back(staging_.get() + staged);
      staged += bytes;
    }
    const std::span<LookTexture* const> batch(looks.data() + first, into.size());
    paintAll(batch, into, quality, threads, helpersMs, deadline);
    for (LookTexture* texture : batch) {
      if (texture->pixels) sent += upload(*texture, frame, gl);
    }
    first += batch.size();
  }
  return sent;
}

int LookTextures::paintSome(platform::Quality quality, unsigned threads, std::uint64_t frame,
                            std::chrono::steady_clock::time_point deadline, std::size_t& sent, double& helpersMs,
                            GlClock& gl) {
  std::vector<LookTexture*> looks = std::exchange(new_, {});
  std::ranges::stable_sort(looks, std::ranges::greater(), &LookTexture::bytes);
  std::size_t room = budget_ - std::min(budget_, atlas_.bytes());
  std::erase_if(looks, [&](const LookTexture* look) {
    if (look->bytes() > room) return true;
    room -= look->bytes();
    return false;
  });
  sent += paintAndUpload(looks, quality, threads, frame, helpersMs, gl, deadline);
  // Counted before the others are forgotten, which they are among.
  const auto painted = std::ranges::count_if(looks, [](const LookTexture* look) { return look->name != 0; });
  forgetUnpainted();
  return static_cast<int>(painted);
}

void LookTextures::forgetUnpainted() {
  // Nor was their art shown exactly, which would otherwise seem to have moved when it is.
  std::erase_if(textures_, [&](const auto& entry) {
    if (entry.second.name != 0) return false;
    if (entry.second.exact) seen_.erase(entry.first.art);
    return true;
  });
}

void LookTextures::forgetAll(GlClock& gl) {
  std::vector<std::uint64_t> pages;
  for (const auto& [key, texture] : textures_) pages.push_back(texture.place.page);
  std::ranges::sort(pages);
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  letGo(pages, gl);
  forgetUnpainted();
  new_.clear();
  seen_.clear();
}

void LookTextures::paintAll(std::span<LookTexture* const> looks, const std::vector<unsigned char*>& into,
                            platform::Quality quality, unsigned threads, double& helpersMs,
                            std::chrono::steady_clock::time_point deadline) {
  std::atomic<std::size_t> next = 0;
  const bool timed = deadline != std::chrono::steady_clock::time_point::max();
  const auto paintNext = [&] {
    for (std::size_t i = next++; i < looks.size(); i = next++) {
      if (timed && std::chrono::steady_clock::now() >= deadline) break;
      looks[i]->pixels = painted(*looks[i], quality, into[i]);
    }
  };
  const std::size_t helpers = std::min<std::size_t>(threads, looks.size()) - 1;
  std::vector<double> helperMs(helpers);
  std::vector<std::thread> running;
  for (std::size_t i = 0; i < helpers; ++i) {
    running.emplace_back([&, i] {
      const double start = threadCpuMs();
      paintNext();
      helperMs[i] = threadCpuMs() - start;
    });
  }
  paintNext();
  for (std::thread& thread : running) thread.join();
  for (const double ms : helperMs) helpersMs += ms;
}

std::size_t LookTextures::upload(LookTexture& texture, std::uint64_t frame, GlClock& gl) {
  cairo_surface_flush(texture.pixels.get());
  const unsigned char* pixels = cairo_image_surface_get_data(texture.pixels.get());
  const GLenum format = texture.picture ? GL_RGBA : GL_ALPHA;
  texture.place = atlas_.place(texture.width, texture.height, format, texture.alone, frame, gl);
  const Atlas::Page& page = atlas_.page(texture.place.page);
  texture.name = page.texture;
  texture.pageWidth = page.width;
  texture.pageHeight = page.height;
  gl.inside([&] {
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Cairo's rows are whole words long, as GL's default unpacking expects.
    glTexSubImage2D(GL_TEXTURE_2D, 0, texture.place.x, texture.place.y, texture.width, texture.height, format,
                    GL_UNSIGNED_BYTE, pixels);
  });
  texture.pixels.reset();
  return texture.bytes();
}

void LookTextures::trim(std::uint64_t frame, GlClock& gl) {
  std::vector<std::uint64_t> freed = atlas_.leastRecentlyUsed(budget_, frame);
  std::size_t kept = atlas_.bytes();
  for (const std::uint64_t id : freed) kept -= atlas_.page(id).bytes();
  if (kept > budget_) {
    // A page stays as long as one of its looks is shown, so that over many scenes every page would hold a few.
    std::unordered_map<std::uint64_t, std::size_t> shown;
    for (const auto& [key, texture] : textures_) {
      if (texture.lastUsed == frame) shown[texture.place.page] += texture.bytes();
    }
    // What the frame shows of them is painted again when next shown, side by side on the page being filled, which it
    // then fills: so this happens once, even while the frame shows more than the budget, rather than frame after frame.
    std::vector<std::pair<std::size_t, std::uint64_t>> sparse;
    for (const std::uint64_t id : atlas_.sharedPages()) {
      if (shown[id] * kSparse < atlas_.page(id).bytes()) sparse.emplace_back(shown[id], id);
    }
    std::ranges::sort(sparse);
    for (const auto& [bytes, id] : sparse) {
      if (kept <= budget_) break;
      kept -= atlas_.page(id).bytes();
      freed.push_back(id);
    }
  }
  letGo(freed, gl);
}

void LookTextures::letGo(const std::vector<std::uint64_t>& pages, GlClock& gl) {
  if (pages.empty()) return;
  ++drops_;
  atlas_.free(pages, gl);
  std::erase_if(textures_,
                [&](const auto& entry) { return std::ranges::find(pages, entry.second.place.page) != pages.end(); });
  std::erase_if(seen_, [](const auto& entry) { return entry.second.art.expired(); });
}

}  // namespace dollvane::display
