#include "display/painter/bitmap_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace dollvane::display {
namespace {

/// Below this cost, painting is about as fast as copying.
constexpr int kWorthKeeping = 24;
constexpr std::size_t kScreensKept = 8;

std::size_t bytesOf(const Box& box) { return static_cast<std::size_t>(box.width() * box.height()) * 4; }

bool wholePixels(Point shift) {
  constexpr double kNear = 1e-6;
  return std::abs(shift.x - std::round(shift.x)) < kNear && std::abs(shift.y - std::round(shift.y)) < kNear;
}

/// Whether a node that moved on from the bitmap's node can be shown from it. A bitmap at the edge of the screen may
/// lack what lay beyond.
bool canShow(const Node& node, const Box& screen, bool snap) {
  const Box& area = node.bitmap->area();
  const bool cut =
      area.left <= screen.left || area.top <= screen.top || area.right >= screen.right || area.bottom >= screen.bottom;
  return node.bitmap->whole() && !cut && (snap || wholePixels(node.bitmapAt));
}

}  // namespace

Bitmap::Bitmap(const Box& area, std::size_t bands, std::uint64_t number)
    : lastUsed(number), area_(area), bytes_(bytesOf(area)), pixels_(new std::uint32_t[bytes_ / 4]), strips_(bands) {}

std::size_t Bitmap::firstBand() const { return static_cast<std::size_t>(area_.top) / kBandHeight; }

std::size_t Bitmap::endBand() const {
  return std::min(strips_.size(), (static_cast<std::size_t>(area_.bottom) + kBandHeight - 1) / kBandHeight);
}

cairo_surface_t* Bitmap::strip(std::size_t index, const Painting& paint) {
  Surface& strip = strips_[index];
  if (strip) return strip.get();
  const double top = std::max(area_.top, 1.0 * index * kBandHeight);
  const double bottom = std::min(area_.bottom, (index + 1.0) * kBandHeight);
  const Box part{area_.left, top, area_.right, bottom};
  const int width = static_cast<int>(area_.width());
  std::uint32_t* first = &pixels_[static_cast<std::size_t>(top - area_.top) * width];
  std::memset(first, 0, static_cast<std::size_t>(part.height()) * width * 4);
  strip = surfaceOver(first, width, part);
  paint(strip.get(), part);
  return strip.get();
}

void Bitmap::complete() {
  if (whole_) return;
  whole_ = surfaceOver(pixels_.get(), static_cast<int>(area_.width()), area_);
}

Point placeOfBitmap(const Node& node) { return {std::round(node.bitmapAt.x), std::round(node.bitmapAt.y)}; }

BitmapCache::Choice BitmapCache::choose(const NodePtr& root, std::uint64_t number, const Damage& damage,
                                        const std::vector<NodePtr>& carried, bool snap) {
  Choice choice;
  std::vector<NodePtr> held;
  for (const NodePtr& node : carried) {
    if (!canShow(*node, damage.screen(), snap)) {
      node->bitmap.reset();
      continue;
    }
    if (!wholePixels(node->bitmapAt)) choice.snapped.push_back(node);
    held.push_back(node);
  }

  std::vector<NodePtr> wanting;
  visit(root, number, damage, snap, wanting);
  if (wanting.empty() && held.empty()) return choice;

  for (const auto& holder : holders_) {
    if (NodePtr node = holder.lock(); node && node->bitmap) held.push_back(std::move(node));
  }
  std::sort(held.begin(), held.end(), [](auto& a, auto& b) { return a->bitmap->lastUsed > b->bitmap->lastUsed; });
  std::sort(wanting.begin(), wanting.end(), [](auto& a, auto& b) { return a->cost > b->cost; });

  const std::size_t bound = kScreensKept * bytesOf(damage.band(0)) * damage.bands().size();
  std::size_t total = 0;
  std::set<const Bitmap*> counted;
  for (const NodePtr& node : held) total += counted.insert(node->bitmap.get()).second ? node->bitmap->bytes() : 0;
  holders_.clear();
  for (const NodePtr& node : wanting) {
    const std::size_t needed = bytesOf(node->bounds);
    for (; total + needed > bound && !held.empty() && held.back()->bitmap->lastUsed != number; held.pop_back()) {
      total -= held.back()->bitmap->bytes();
      held.back()->bitmap.reset();
    }
    if (total + needed > bound) continue;
    node->bitmap = std::make_shared<Bitmap>(node->bounds, damage.bands().size(), number);
    node->bitmapAt = {};
    if (node->moved) choice.toComplete.push_back(node);
    holders_.push_back(node);
    total += needed;
  }
  holders_.insert(holders_.end(), held.begin(), held.end());
  return choice;
}

void BitmapCache::visit(const NodePtr& node, std::uint64_t number, const Damage& damage, bool snap,
                        std::vector<NodePtr>& wanting) {
  if (node->cost < kWorthKeeping || !damage.touches(node->bounds)) return;
  if (node->bitmap) {
    node->bitmap->lastUsed = number;
    return;
  }
  // A clip around a single child leaves the bitmap to that child, which then outlives a change of opacity.
  const bool wrapper = node->children.size() == 1 && !node->mask && !node->stencil;
  // What moves is likely to move again, and then it is shown from its bitmap if it can be.
  const bool moving = node->moved && (snap || wholePixels(*node->moved));
  if ((node->born != number || moving) && !wrapper) return wanting.push_back(node);
  for (const NodePtr& child : node->children) visit(child, number, damage, snap, wanting);
}

std::size_t BitmapCache::bytes() const {
  std::set<const Bitmap*> counted;
  std::size_t total = 0;
  for (const auto& holder : holders_) {
    const NodePtr node = holder.lock();
    if (node && node->bitmap && counted.insert(node->bitmap.get()).second) total += node->bitmap->bytes();
  }
  return total;
}

}  // namespace dollvane::display
