#include "display/painter/bitmap_cache.h"

#include <algorithm>

namespace dollvane::display {
namespace {

/// Below this cost, painting is about as fast as copying.
constexpr int kWorthKeeping = 24;
constexpr std::size_t kScreensKept = 8;

std::size_t bytesOf(const Box& box) { return static_cast<std::size_t>(box.width() * box.height()) * 4; }

}  // namespace

void BitmapCache::choose(const NodePtr& root, std::uint64_t number, const Damage& damage) {
  std::vector<NodePtr> wanting;
  visit(root, number, damage, wanting);
  if (wanting.empty()) return;

  std::vector<NodePtr> held;
  for (const auto& holder : holders_) {
    if (NodePtr node = holder.lock()) held.push_back(std::move(node));
  }
  std::sort(held.begin(), held.end(), [](auto& a, auto& b) { return a->bitmap->lastUsed > b->bitmap->lastUsed; });
  std::sort(wanting.begin(), wanting.end(), [](auto& a, auto& b) { return a->cost > b->cost; });

  const std::size_t bound = kScreensKept * bytesOf(damage.band(0)) * damage.bands().size();
  std::size_t total = bytes();
  holders_.clear();
  for (const NodePtr& node : wanting) {
    const std::size_t needed = bytesOf(node->bounds);
    for (; total + needed > bound && !held.empty() && held.back()->bitmap->lastUsed != number; held.pop_back()) {
      total -= held.back()->bitmap->bytes;
      held.back()->bitmap.reset();
    }
    if (total + needed > bound) continue;
    node->bitmap = std::make_shared<Bitmap>(Bitmap{std::vector<Surface>(damage.bands().size()), needed, number});
    holders_.push_back(node);
    total += needed;
  }
  holders_.insert(holders_.end(), held.begin(), held.end());
}

void BitmapCache::visit(const NodePtr& node, std::uint64_t number, const Damage& damage,
                        std::vector<NodePtr>& wanting) {
  if (node->cost < kWorthKeeping || !damage.touches(node->bounds)) return;
  if (node->bitmap) {
    node->bitmap->lastUsed = number;
    return;
  }
  // A clip around a single child leaves the bitmap to that child, which then outlives a change of opacity.
  const bool wrapper = node->children.size() == 1 && !node->mask && !node->stencil;
  if (node->born != number && !wrapper) return wanting.push_back(node);
  for (const NodePtr& child : node->children) visit(child, number, damage, wanting);
}

std::size_t BitmapCache::bytes() const {
  std::size_t total = 0;
  for (const auto& holder : holders_) {
    if (const NodePtr node = holder.lock()) total += node->bitmap->bytes;
  }
  return total;
}

}  // namespace dollvane::display
