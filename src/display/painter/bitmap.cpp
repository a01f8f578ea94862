/*
 * Allocates pixel memory for a box and hands it out as cairo surfaces, one per screen band, that
 * are painted on first request. The strips and the later whole surface all view one buffer, so
 * completing a bitmap copies nothing. A run pairs such a bitmap with weak references to the
 * siblings it shows, so that a later child list can be matched against them.
 */
#include "display/painter/bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace dollvane::display {
namespace {

/// Bitmaps as large as this are mapped from the system.
constexpr std::size_t kMappedFrom = 64 << 10;

std::uint32_t* allocate(std::size_t bytes) {
  if (bytes < kMappedFrom) return new std::uint32_t[bytes / 4];
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) throw std::bad_alloc();
  return static_cast<std::uint32_t*>(pixels);
}

}  // namespace

std::size_t bytesOf(const Box& box) {
  return box.empty() ? 0 : static_cast<std::size_t>(box.width() * box.height()) * 4;
}

void Bitmap::Unmap::operator()(std::uint32_t* pixels) const {
  // Must split at the same size as `allocate`: 128 by 128 pixels take 65536 bytes and are
  // unmapped, anything smaller is deleted.
  bytes < kMappedFrom ? delete[] pixels : static_cast<void>(munmap(pixels, bytes));
}

// `bytes_` is declared before `pixels_`, whose allocation and deleter both need it.
Bitmap::Bitmap(const Box& area, const Damage& damage, std::uint64_t number)
    : lastUsed(number),
      area_(area),
      bandHeight_(damage.bandHeight()),
      bytes_(bytesOf(area)),
      pixels_(allocate(bytes_), Unmap{bytes_}),
      strips_(damage.bands().size()) {}

std::size_t Bitmap::firstBand() const { return static_cast<std::size_t>(area_.top) / bandHeight_; }

std::size_t Bitmap::endBand() const {
  // Rounds up, and is exclusive: with bands of 100, a bottom of 250 gives 349 / 100 = 3, so band 2
  // is the last.
  return std::min(strips_.size(), (static_cast<std::size_t>(area_.bottom) + bandHeight_ - 1) / bandHeight_);
}

cairo_surface_t* Bitmap::strip(std::size_t index, const Painting& paint) {
  Surface& strip = strips_[index];
  if (strip) return strip.get();
  const double top = std::max(area_.top, 1.0 * index * bandHeight_);
  const double bottom = std::min(area_.bottom, (index + 1.0) * bandHeight_);
  const Box part{area_.left, top, area_.right, bottom};
  const int width = static_cast<int>(area_.width());
  // Rows are counted from the area's top: with a top of 50 and bands of 100, strip 1 starts at row
  // 50.
  std::uint32_t* first = &pixels_[static_cast<std::size_t>(top - area_.top) * width];
  // Memory from `new` is uninitialised, and painting may leave pixels untouched.
  std::memset(first, 0, static_cast<std::size_t>(part.height()) * width * 4);
  strip = surfaceOver(first, width, part);
  paint(strip.get(), part);
  return strip.get();
}

void Bitmap::complete() {
  if (whole_) return;
  whole_ = surfaceOver(pixels_.get(), static_cast<int>(area_.width()), area_);
}

Run::Run(const std::vector<NodePtr>& children, std::size_t first, std::size_t count, const Box& area,
         const Damage& damage, std::uint64_t number)
    : members(children.begin() + static_cast<std::ptrdiff_t>(first),
              children.begin() + static_cast<std::ptrdiff_t>(first + count)),
      bitmap(area, damage, number) {}

bool Run::startsAt(const std::vector<NodePtr>& children, std::size_t index) const {
  if (index + members.size() > children.size()) return false;
  // A member that is gone leaves its control block behind for as long as it is watched, so that is never another's.
  for (std::size_t i = 0; i < members.size(); ++i) {
    const NodePtr& child = children[index + i];
    // Equivalent owners share a control block, which can be compared without locking, even once a
    // member has expired.
    if (members[i].owner_before(child) || child.owner_before(members[i])) return false;
  }
  return true;
}

}  // namespace dollvane::display
