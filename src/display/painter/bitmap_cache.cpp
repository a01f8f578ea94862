#include "display/painter/bitmap_cache.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <set>
#include <utility>

namespace dollvane::display {
namespace {

/// Below this cost, painting is about as fast as copying.
constexpr int kWorthKeeping = 24;
/// The bitmaps take at most this many screens. Nested layers and what a scene keeps for later need more than one;
/// beyond four, no frame of the game got faster.
constexpr std::size_t kScreensKept = 4;
/// Below this cost, a look is not worth remembering.
constexpr int kWorthRemembering = 200;
constexpr std::size_t kMostMemories = 512;
constexpr int kTimesBeforeKept = 3;
/// What only the memories keep, for nodes that are gone.
constexpr std::size_t kScreensRemembered = 1;

std::size_t bytesOf(const Box& box) {
  return box.empty() ? 0 : static_cast<std::size_t>(box.width() * box.height()) * 4;
}

/// Bitmaps as large as this are mapped from the system.
constexpr std::size_t kMappedFrom = 64 << 10;

std::uint32_t* allocate(std::size_t bytes) {
  if (bytes < kMappedFrom) return new std::uint32_t[bytes / 4];
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) throw std::bad_alloc();
  return static_cast<std::uint32_t*>(pixels);
}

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

void Bitmap::Unmap::operator()(std::uint32_t* pixels) const {
  bytes < kMappedFrom ? delete[] pixels : static_cast<void>(munmap(pixels, bytes));
}

Bitmap::Bitmap(const Box& area, const Damage& damage, std::uint64_t number)
    : lastUsed(number),
      area_(area),
      bandHeight_(damage.bandHeight()),
      bytes_(bytesOf(area)),
      pixels_(allocate(bytes_), Unmap{bytes_}),
      strips_(damage.bands().size()) {}

std::size_t Bitmap::firstBand() const { return static_cast<std::size_t>(area_.top) / bandHeight_; }

std::size_t Bitmap::endBand() const {
  return std::min(strips_.size(), (static_cast<std::size_t>(area_.bottom) + bandHeight_ - 1) / bandHeight_);
}

cairo_surface_t* Bitmap::strip(std::size_t index, const Painting& paint) {
  Surface& strip = strips_[index];
  if (strip) return strip.get();
  const double top = std::max(area_.top, 1.0 * index * bandHeight_);
  const double bottom = std::min(area_.bottom, (index + 1.0) * bandHeight_);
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
    if (members[i].owner_before(child) || child.owner_before(members[i])) return false;
  }
  return true;
}

Bitmap* BitmapCache::Holding::bitmap() const {
  if (row == 0) return node->bitmap.get();
  return node->run && node->run->members.size() == row ? &node->run->bitmap : nullptr;
}

void BitmapCache::Holding::drop() const { row == 0 ? node->bitmap.reset() : node->run.reset(); }

BitmapCache::Choice BitmapCache::choose(const NodePtr& root, std::uint64_t number, const Damage& damage,
                                        const std::vector<NodePtr>& carried, bool snap, platform::Quality quality) {
  Choice choice;
  std::vector<Holding> held;
  for (const NodePtr& node : carried) {
    if (!canShow(*node, damage.screen(), snap)) {
      node->bitmap.reset();
      continue;
    }
    if (!wholePixels(node->bitmapAt)) choice.snapped.push_back(node);
    held.push_back({node});
  }

  std::vector<Wish> wishes;
  rowsBefore_ = std::exchange(rowsNow_, {});
  quality_ = quality;
  visit(root, number, damage, snap, wishes);
  std::erase_if(held, [](const Holding& holding) { return !holding.bitmap(); });
  std::erase_if(choice.snapped, [](const NodePtr& node) { return !node->bitmap; });
  for (NodePtr& node : std::exchange(recalled_, {})) held.push_back({std::move(node)});
  if (wishes.empty() && held.empty()) return choice;

  for (const auto& [holder, row] : holders_) {
    if (NodePtr node = holder.lock(); node && Holding{node, row}.bitmap()) held.push_back({std::move(node), row});
  }
  const auto lastUsed = [](const Holding& holding) { return holding.bitmap()->lastUsed; };
  std::sort(held.begin(), held.end(), [&](auto& a, auto& b) { return lastUsed(a) > lastUsed(b); });
  std::sort(wishes.begin(), wishes.end(), [](auto& a, auto& b) { return a.cost > b.cost; });

  // What the nodes hold, and then what only the memories do, which goes first.
  std::size_t total = 0;
  std::set<const Bitmap*> counted;
  for (const Holding& holding : held) {
    total += counted.insert(holding.bitmap()).second ? holding.bitmap()->bytes() : 0;
  }
  std::vector<Memory*> remembering;
  for (auto& [look, memory] : memories_) {
    if (memory.bitmap && counted.insert(memory.bitmap.get()).second) {
      total += memory.bitmap->bytes();
      remembering.push_back(&memory);
    }
  }
  std::sort(remembering.begin(), remembering.end(),
            [](auto* a, auto* b) { return a->bitmap->lastUsed > b->bitmap->lastUsed; });
  const std::size_t screen = bytesOf(damage.screen());
  std::size_t remembered = 0;
  for (const Memory* memory : remembering) remembered += memory->bitmap->bytes();
  for (; remembered > kScreensRemembered * screen; remembering.pop_back()) {
    remembered -= remembering.back()->bitmap->bytes();
    total -= remembering.back()->bitmap->bytes();
    remembering.back()->forgetBitmap();
  }
  const auto forgetBitmapOf = [&](const Holding& holding) {
    const auto memory = memories_.find(holding.node->look.first);
    if (memory != memories_.end() && memory->second.bitmap.get() == holding.bitmap()) memory->second.forgetBitmap();
    holding.drop();
  };

  const std::size_t bound = kScreensKept * screen;
  holders_.clear();
  for (const auto& [holding, siblings, bounds, cost, remembered] : wishes) {
    const std::size_t needed = bytesOf(bounds);
    for (; total + needed > bound && !remembering.empty(); remembering.pop_back()) {
      total -= remembering.back()->bitmap->bytes();
      remembering.back()->forgetBitmap();
    }
    // A row that is given a new bitmap can be in `held` still, and then its old one is gone already.
    const auto canDrop = [&] {
      while (!held.empty() && !held.back().bitmap()) held.pop_back();
      return !held.empty() && lastUsed(held.back()) != number;
    };
    for (; total + needed > bound && canDrop(); held.pop_back()) {
      total -= held.back().bitmap()->bytes();
      forgetBitmapOf(held.back());
    }
    if (total + needed > bound) continue;
    const Node& node = *holding.node;
    if (holding.row == 0) {
      node.bitmap = std::make_shared<Bitmap>(bounds, damage, number);
      node.bitmapAt = {};
      if (node.moved) choice.toComplete.push_back(holding.node);
      if (remembered) {
        Memory& memory = memories_.at(node.look.first);
        memory.bitmap = node.bitmap;
        gatherArt(node, memory.art);
      }
    } else {
      const auto first =
          static_cast<std::size_t>(std::find(siblings->begin(), siblings->end(), holding.node) - siblings->begin());
      node.run = std::make_shared<Run>(*siblings, first, holding.row, bounds, damage, number);
    }
    holders_.emplace_back(holding.node, holding.row);
    total += needed;
  }
  for (const Holding& holding : held) {
    if (holding.bitmap()) holders_.emplace_back(holding.node, holding.row);
  }
  forget(kMostMemories);
  return choice;
}

bool BitmapCache::seenWhole(const Box& box) const {
  return std::all_of(stencils_.begin(), stencils_.end(), [&](const Node* around) {
    return Brush::letsThrough(*around->stencil, around->matrix, box, quality_);
  });
}

bool BitmapCache::seenWhole(const Node& node) const {
  if (stencils_.empty()) return true;
  if (!node.seenWhole) node.seenWhole = seenWhole(node.bounds);
  return *node.seenWhole;
}

void BitmapCache::visit(const NodePtr& node, std::uint64_t number, const Damage& damage, bool snap,
                        std::vector<Wish>& wishes) {
  if (node->cost < kWorthKeeping || !damage.touches(node->bounds)) return;
  if (node->bitmap) {
    if (node->bitmapAt == Point{} || seenWhole(*node)) {
      node->bitmap->lastUsed = number;
      return;
    }
    // It moved on to where the edge of a stencil around it crosses it.
    node->bitmap.reset();
  }
  // A clip around a single child leaves the bitmap to that child, which then outlives a change of opacity.
  const bool wrapper = node->children.size() == 1 && !node->mask && !node->stencil;
  // What moves is likely to move again, and then it is shown from its bitmap if it can be.
  const bool moving = node->moved && (snap || wholePixels(*node->moved));
  const auto wish = [&] {
    if (!seenWhole(*node)) return visitChildren(*node, number, damage, snap, wishes);
    wishes.push_back({{node}, nullptr, node->bounds, node->cost});
  };
  if ((node->born != number || moving) && !wrapper) return wish();
  if (!wrapper && !node->moved && seenWhole(*node) && recall(node, number, damage, wishes)) return;
  // What comes new and does not play is kept at once: painting it into a bitmap costs no more than onto the screen,
  // and the next frames, where something beside it moves, copy it.
  if (node->still && !wrapper) return wish();
  visitChildren(*node, number, damage, snap, wishes);
}

void BitmapCache::visitChildren(const Node& node, std::uint64_t number, const Damage& damage, bool snap,
                                std::vector<Wish>& wishes) {
  if (node.stencil) stencils_.push_back(&node);
  const std::vector<NodePtr>& children = node.children;
  for (std::size_t i = 0; i < children.size();) {
    // The children that did not change, from here to the next that did.
    std::size_t end = i;
    Box bounds;
    int cost = 0;
    std::size_t area = 0;
    for (; end < children.size() && children[end]->born != number; ++end) {
      bounds = bounds.with(children[end]->bounds);
      cost += children[end]->cost;
      area += bytesOf(children[end]->bounds);
    }
    // A row is kept only once it stood two frames running, and when its siblings lie together rather than far apart:
    // each strip of its bitmap is painted whole, however little of it a band needs.
    const bool row = end - i >= 2 && cost >= kWorthKeeping && bytesOf(bounds) <= 2 * area && damage.touches(bounds);
    const Run* run = children[i]->run.get();
    if (row && run && run->members.size() == end - i && run->startsAt(children, i)) {
      children[i]->run->bitmap.lastUsed = number;
      i = end;
      continue;
    }
    if (row) rowsNow_[children[i].get()] = end - i;
    const auto before = rowsBefore_.find(children[i].get());
    if (row && before != rowsBefore_.end() && before->second == end - i && seenWhole(bounds)) {
      wishes.push_back({{children[i], end - i}, &children, bounds, cost});
      i = end;
      continue;
    }
    for (const std::size_t last = std::max(end, i + 1); i < last; ++i) visit(children[i], number, damage, snap, wishes);
  }
  if (node.stencil) stencils_.pop_back();
}

bool BitmapCache::recall(const NodePtr& node, std::uint64_t number, const Damage& damage, std::vector<Wish>& wishes) {
  if (node->cost < kWorthRemembering) return false;
  const Key key{node->look, node->bounds, quality_, damage.bandHeight()};
  const auto [found, added] = memories_.try_emplace(node->look.first, Memory{key, number});
  Memory& memory = found->second;
  if (added) return false;
  if (memory.key != key) {
    memory = {key, number};
    return false;
  }
  memory.lastSeen = number;
  if (memory.futile) return false;
  // A look that came back once may not again. The third time, the bitmap is painted from the node itself, and from
  // then on the art that it shows stays alive.
  if (!memory.bitmap && ++memory.times < kTimesBeforeKept) return false;
  if (!memory.bitmap) {
    wishes.push_back({{node}, nullptr, node->bounds, node->cost, true});
    return true;
  }
  memory.shown = true;
  node->bitmap = memory.bitmap;
  node->bitmap->lastUsed = number;
  recalled_.push_back(node);
  return true;
}

void BitmapCache::forget(std::size_t bound) {
  if (memories_.size() <= bound) return;
  std::vector<std::uint64_t> seen;
  for (const auto& [look, memory] : memories_) seen.push_back(memory.lastSeen);
  std::nth_element(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(seen.size() / 2), seen.end());
  const std::uint64_t recent = seen[seen.size() / 2];
  std::erase_if(memories_, [&](const auto& entry) { return entry.second.lastSeen < recent; });
}

std::size_t BitmapCache::bytes() const {
  std::set<const Bitmap*> counted;
  std::size_t total = 0;
  for (const auto& [look, memory] : memories_) {
    if (memory.bitmap && counted.insert(memory.bitmap.get()).second) total += memory.bitmap->bytes();
  }
  for (const auto& [holder, row] : holders_) {
    const NodePtr node = holder.lock();
    const Bitmap* bitmap = node ? Holding{node, row}.bitmap() : nullptr;
    if (bitmap && counted.insert(bitmap).second) total += bitmap->bytes();
  }
  return total;
}

}  // namespace dollvane::display
