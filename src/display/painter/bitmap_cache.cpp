#include "display/painter/bitmap_cache.h"

#include <algorithm>
#include <cmath>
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
/// What is painted ahead, and not shown yet, takes at most this many screens of the bound. With two, the presets
/// page's cards and all of the life scene's dolls fitted, but the pages at home, whose bitmaps then had to share the
/// rest, took up to twice as long to open.
constexpr std::size_t kScreensAhead = 1;
/// Below this cost, a part inside a kept bitmap is painted again with the rest of it when that changes. A background or
/// a doll costs several times as much.
constexpr int kWorthNesting = 2000;

bool wholePixels(Point shift) {
  constexpr double kNear = 1e-6;
  return std::abs(shift.x - std::round(shift.x)) < kNear && std::abs(shift.y - std::round(shift.y)) < kNear;
}

/// Whether a bitmap can be shown this far from where it was painted. One at the edge of the screen may lack what lay
/// beyond.
bool canShow(const BitmapCache::Kept& kept, const Box& screen, bool snap) {
  const Box& area = kept.bitmap->area();
  const bool cut =
      area.left <= screen.left || area.top <= screen.top || area.right >= screen.right || area.bottom >= screen.bottom;
  return kept.bitmap->whole() && !cut && (snap || wholePixels(kept.key.offset));
}

}  // namespace

Point BitmapCache::Kept::place() const { return {std::round(key.offset.x), std::round(key.offset.y)}; }

bool BitmapCache::Kept::snapped() const { return !wholePixels(key.offset); }

void BitmapCache::Memory::forgetBitmap() {
  // What was painted ahead may be painted ahead again, and goes back to its first time.
  futile = futile || (bitmap && !shown && !ahead);
  if (ahead) times = 1;
  ahead = false;
  bitmap.reset();
  art.clear();
  shown = false;
}

BitmapCache::Key BitmapCache::keyOf(const Node& node, const Damage& damage) const {
  return {node.look, node.bounds, {}, quality_, damage.bandHeight()};
}

const BitmapCache::Kept* BitmapCache::keptOf(const Node& node) const {
  const auto found = kept_.find(&node);
  return found == kept_.end() ? nullptr : &found->second;
}

Run* BitmapCache::rowFrom(const Node& first) const {
  const auto found = rows_.find(&first);
  return found == rows_.end() ? nullptr : found->second.get();
}

void BitmapCache::letGo(const Node& node) { kept_.erase(&node); }

BitmapCache::Choice BitmapCache::choose(const NodePtr& root, std::uint64_t number, const Damage& damage,
                                        std::vector<Camera::Move> moved, bool snap, platform::Quality quality) {
  quality_ = quality;
  Choice choice;
  // What goes: the bitmaps that no node shows any more, or that a node that moved cannot show where it is. What they
  // moved on from is gone, unless it is still shown elsewhere.
  carry(moved, damage, snap, choice);
  moved.clear();
  dropGone();

  // What each node is shown from, and the bitmaps that are wished for.
  Frame frame{number, damage, snap, {}};
  rowsBefore_ = std::exchange(rowsNow_, {});
  visit(root, frame);
  std::erase_if(choice.snapped, [&](const NodePtr& node) { return !kept_.contains(node.get()); });
  // Those that the budget allows.
  grant(frame, choice);
  forget(kMostMemories);
  return choice;
}

void BitmapCache::carry(const std::vector<Camera::Move>& moved, const Damage& damage, bool snap, Choice& choice) {
  if (!caches_.moved) return;
  for (const auto& [node, from] : moved) {
    const Kept* before = keptOf(*from);
    if (!before) continue;
    Kept kept = *before;
    kept.node = node;
    kept.key.offset = {kept.key.offset.x + node->moved->x, kept.key.offset.y + node->moved->y};
    kept.kind = Kept::Kind::moved;
    if (!canShow(kept, damage.screen(), snap)) continue;
    if (kept.snapped()) choice.snapped.push_back(node);
    kept_.insert_or_assign(node.get(), std::move(kept));
  }
}

void BitmapCache::dropGone() {
  std::erase_if(kept_, [](const auto& entry) { return entry.second.node.expired(); });
  std::erase_if(rows_, [](const auto& entry) { return entry.second->members.front().expired(); });
  std::erase_if(seenWhole_, [](const auto& entry) { return entry.second.first.expired(); });
}

/// How a node is shown on this frame: by the first rule that holds, from the top.
///
///   the node                                                           decision
///   starts a row of unchanged siblings, worth keeping and damaged,
///     that is kept together already, or stood so the frame before      row
///   costs about as little to paint as to copy, or is not damaged       skip
///   has a bitmap of this quality and these bands, where it was
///     painted or seen whole                                            reuse   (a bitmap that is neither goes)
///   holds a single child, with no stencil or mask                      descend (the child's bitmap outlives a change
///                                                                               of opacity around it)
///   did not change yet is damaged, or moves as its bitmap could        fresh
///   looks as it looked before, in the same place, often enough         recall
///   is new and does not play, so likely to look the same next time     fresh
///   otherwise                                                          descend
///
/// A fresh bitmap, a recalled one and a row all have to be seen whole through the stencils around; where they are
/// not, the node descends. A fresh bitmap of what did not move also wishes for bitmaps of the costly parts inside it
/// (`nest`), which come after every other wish. Each cache that is switched off takes its rules out.
BitmapCache::Decision BitmapCache::decide(const NodePtr& node, const Row* row, Frame& frame) {
  if (row && caches_.rows) {
    if (keptTogether(*row)) return Decision::row;
    rows_.erase(node.get());
    rowsNow_[node.get()] = row->count;
    const auto before = rowsBefore_.find(node.get());
    if (before != rowsBefore_.end() && before->second == row->count && seenWhole(row->bounds)) return Decision::row;
  }
  if (node->cost < kWorthKeeping || !frame.damage.touches(node->bounds)) return Decision::skip;
  if (const Kept* kept = keptOf(*node)) {
    if (paintedWithCare(*kept, frame) && (kept->key.offset == Point{} || seenWhole(node))) return Decision::reuse;
    letGo(*node);
  }
  if (node->children.size() == 1 && !node->mask && !node->stencil) return Decision::descend;
  const auto fresh = [&] { return seenWhole(node) ? Decision::fresh : Decision::descend; };
  const bool unchanged = node->born != frame.number;
  const bool moving = node->moved && (frame.snap || wholePixels(*node->moved));
  if ((unchanged && caches_.unchanged) || (moving && caches_.moved)) return fresh();
  if (caches_.looks && !node->moved && seenWhole(node) && recalled(node, frame)) return Decision::recall;
  if (node->still && caches_.unchanged) return fresh();
  return Decision::descend;
}

void BitmapCache::act(Decision decision, const NodePtr& node, const Row* row, Frame& frame) {
  switch (decision) {
    case Decision::skip: return;
    case Decision::reuse: {
      const Kept& kept = kept_.at(node.get());
      kept.bitmap->lastUsed = frame.number;
      switch (kept.kind) {
        case Kept::Kind::unchanged: ++hits_.unchanged; break;
        case Kept::Kind::moved: ++hits_.moved; break;
        case Kept::Kind::looks: ++hits_.looks; break;
        case Kept::Kind::nested: ++hits_.nested; break;
      }
      return;
    }
    case Decision::fresh: {
      if (!node->moved) {
        frame.wishes.push_back({.node = node, .bounds = node->bounds, .cost = node->cost});
        // Not within what moved, which is painted whole before the bands, without the bitmaps inside it.
        if (caches_.nested) nest(*node, node->cost, frame);
        return;
      }
      std::vector<Clipping> around;
      for (const Node* stencil : stencils_) around.push_back({stencil->stencil.get(), stencil->matrix});
      frame.wishes.push_back({.node = node,
                              .bounds = node->bounds,
                              .cost = node->cost,
                              .kind = Kept::Kind::moved,
                              .around = std::move(around)});
      return;
    }
    case Decision::recall: {
      Memory& memory = memories_.at(node->look.first);
      if (!memory.bitmap) {
        frame.wishes.push_back(
            {.node = node, .bounds = node->bounds, .cost = node->cost, .remembered = true, .kind = Kept::Kind::looks});
        return;
      }
      showRemembered(node, memory, frame);
      return;
    }
    case Decision::row: {
      if (Run* run = keptTogether(*row)) {
        run->bitmap.lastUsed = frame.number;
        ++hits_.rows;
        return;
      }
      frame.wishes.push_back({.node = node, .row = *row, .bounds = row->bounds, .cost = row->cost});
      return;
    }
    case Decision::descend: return visitChildren(*node, frame);
  }
}

BitmapCache::Row BitmapCache::rowFrom(const std::vector<NodePtr>& children, std::size_t first,
                                      const Frame& frame) const {
  Row row{&children, first};
  for (std::size_t i = first; i < children.size() && children[i]->born != frame.number; ++i) {
    row.bounds = row.bounds.with(children[i]->bounds);
    row.cost += children[i]->cost;
    row.area += bytesOf(children[i]->bounds);
    ++row.count;
  }
  return row;
}

Run* BitmapCache::keptTogether(const Row& row) const {
  Run* run = rowFrom(*(*row.siblings)[row.first]);
  return run && run->members.size() == row.count && run->startsAt(*row.siblings, row.first) ? run : nullptr;
}

void BitmapCache::visitChildren(const Node& node, Frame& frame) {
  if (node.stencil) stencils_.push_back(&node);
  const std::vector<NodePtr>& children = node.children;
  for (std::size_t i = 0; i < children.size();) {
    // The children that did not change, from here to the next that did. They are kept together only when they lie
    // together rather than far apart: each strip of their bitmap is painted whole, however little of it a band needs.
    const Row row = rowFrom(children, i, frame);
    const bool worth = row.count >= 2 && row.cost >= kWorthKeeping && bytesOf(row.bounds) <= 2 * row.area &&
                       frame.damage.touches(row.bounds);
    const std::size_t end = i + std::max<std::size_t>(row.count, 1);
    const Decision decision = decide(children[i], worth ? &row : nullptr, frame);
    act(decision, children[i], &row, frame);
    // A row that is not kept together is decided on child by child.
    for (i = decision == Decision::row ? end : i + 1; i < end; ++i) visit(children[i], frame);
  }
  if (node.stencil) stencils_.pop_back();
}

bool BitmapCache::paintedWithCare(const Kept& kept, const Frame& frame) const {
  return kept.key.quality == quality_ && kept.key.bandHeight == frame.damage.bandHeight();
}

void BitmapCache::showRemembered(const NodePtr& node, Memory& memory, const Frame& frame) {
  if (memory.ahead) ++hits_.ahead;
  memory.ahead = false;
  memory.shown = true;
  memory.lastSeen = frame.number;
  memory.bitmap->lastUsed = frame.number;
  kept_.insert_or_assign(node.get(), Kept{node, memory.bitmap, memory.key, Kept::Kind::looks});
  ++hits_.looks;
}

void BitmapCache::nest(const Node& node, int around, Frame& frame) {
  if (node.stencil) stencils_.push_back(&node);
  for (const NodePtr& child : node.children) {
    // A part that has a bitmap of its look, such as one painted ahead, is shown from it inside the new bitmap.
    if (Memory* memory = remembered(*child, frame); memory && !child->moved && seenWhole(child)) {
      showRemembered(child, *memory, frame);
      continue;
    }
    if (child->cost < kWorthNesting || child->moved || !frame.damage.touches(child->bounds)) continue;
    // A node that holds one child alone would keep the same pixels as that child.
    const bool wrapper = child->children.size() == 1 && !child->mask && !child->stencil;
    const bool worth = !wrapper && 2 * child->cost <= around && seenWhole(child);
    if (worth) {
      // One that it has already is left as it was last shown: it is the first to go when others need the room.
      const Kept* kept = keptOf(*child);
      if (kept && !paintedWithCare(*kept, frame)) {
        letGo(*child);
        kept = nullptr;
      }
      if (!kept) {
        frame.wishes.push_back(
            {.node = child, .bounds = child->bounds, .cost = child->cost, .kind = Kept::Kind::nested});
      }
    }
    nest(*child, worth ? child->cost : around, frame);
  }
  if (node.stencil) stencils_.pop_back();
}

BitmapCache::Memory* BitmapCache::recalled(const NodePtr& node, const Frame& frame) {
  if (node->cost < kWorthRemembering) return nullptr;
  const Key key = keyOf(*node, frame.damage);
  const auto [found, added] = memories_.try_emplace(node->look.first, Memory{key, frame.number});
  Memory& memory = found->second;
  if (added) return nullptr;
  if (memory.key != key) {
    memory = {key, frame.number};
    return nullptr;
  }
  memory.lastSeen = frame.number;
  if (memory.futile) return nullptr;
  // A look that came back once may not again. The third time, the bitmap is painted from the node itself, and from
  // then on the art that it shows stays alive.
  if (!memory.bitmap && ++memory.times < kTimesBeforeKept) return nullptr;
  return &memory;
}

BitmapCache::Memory* BitmapCache::remembered(const Node& node, const Frame& frame) {
  if (!caches_.looks || node.cost < kWorthRemembering || !frame.damage.touches(node.bounds)) return nullptr;
  const auto found = memories_.find(node.look.first);
  if (found == memories_.end()) return nullptr;
  Memory& memory = found->second;
  return memory.bitmap && !memory.futile && memory.key == keyOf(node, frame.damage) ? &memory : nullptr;
}

std::vector<BitmapCache::Ahead> BitmapCache::planAhead(const NodePtr& ahead, std::uint64_t number, const Damage& damage,
                                                       platform::Quality quality) {
  quality_ = quality;
  std::vector<NodePtr> parts;
  if (ahead && caches_.looks && caches_.ahead) {
    for (NodePtr part : ahead->children) {
      while (part->children.size() == 1 && !part->mask && !part->stencil) part = part->children.front();
      if (part->cost >= kWorthRemembering && !part->bounds.empty()) parts.push_back(part);
    }
  }
  // What saves the most painting for its memory comes first.
  const auto density = [](const NodePtr& part) { return part->cost / static_cast<double>(bytesOf(part->bounds)); };
  std::sort(parts.begin(), parts.end(), [&](const NodePtr& a, const NodePtr& b) { return density(a) > density(b); });
  const auto isPart = [&](std::uint64_t look) {
    return std::any_of(parts.begin(), parts.end(), [&](const NodePtr& part) { return part->look.first == look; });
  };
  std::erase_if(memories_, [&](const auto& entry) { return entry.second.ahead && !isPart(entry.first); });

  const std::size_t screen = bytesOf(damage.screen());
  std::size_t total = bytes();
  std::size_t painted = 0;
  for (const auto& [look, memory] : memories_) painted += memory.ahead ? memory.bitmap->bytes() : 0;
  std::vector<Ahead> looks;
  for (const NodePtr& part : parts) {
    const Key key = keyOf(*part, damage);
    Memory& memory = memories_.try_emplace(part->look.first, Memory{key, number}).first->second;
    if (memory.bitmap && memory.key == key) {
      memory.lastSeen = number;
      memory.bitmap->lastUsed = number;
      if (!memory.bitmap->whole()) looks.push_back({part, memory.bitmap});
      continue;
    }
    const std::size_t size = bytesOf(part->bounds);
    if (total + size > kScreensKept * screen || painted + size > kScreensAhead * screen) continue;
    total += size;
    painted += size;
    memory = {key, number, kTimesBeforeKept, std::make_shared<Bitmap>(part->bounds, damage, number)};
    memory.ahead = true;
    gatherArt(*part, memory.art);
    looks.push_back({part, memory.bitmap});
  }
  return looks;
}

void BitmapCache::visit(const NodePtr& node, Frame& frame) { act(decide(node, nullptr, frame), node, nullptr, frame); }

/// The memory that the bitmaps take, within the bound, and what can go to make room. What only parts inside other
/// bitmaps keep goes first, then what only the memories keep, and of each kind, what was shown longest ago; what was
/// painted ahead counts as shown when it was last painted ahead.
class BitmapCache::Budget {
 public:
  Budget(BitmapCache& cache, const Damage& damage) : cache_(cache), bound_(kScreensKept * bytesOf(damage.screen())) {
    for (const auto& [node, kept] : cache.kept_) {
      Held& holding = held_[kept.bitmap.get()];
      holding.nodes.push_back(node);
      holding.nestedOnly = holding.nestedOnly && kept.kind == Kept::Kind::nested;
    }
    for (const auto& [first, run] : cache.rows_) held_[&run->bitmap].rows.push_back(first);
    for (auto& [look, memory] : cache.memories_) {
      if (memory.bitmap) held_[memory.bitmap.get()].memory = &memory;
    }
    std::size_t remembered = 0;
    for (auto& [bitmap, holding] : held_) {
      holding.bitmap = bitmap;
      total_ += bitmap->bytes();
      const bool memoryOnly = holding.nodes.empty() && holding.rows.empty();
      const bool nestedOnly = !memoryOnly && holding.nestedOnly && holding.rows.empty() && !holding.memory;
      // What was painted ahead counts as what nodes show, as recently as it was painted.
      const bool remembers = memoryOnly && !holding.memory->ahead;
      remembered += remembers ? bitmap->bytes() : 0;
      (nestedOnly ? ofNested_ : remembers ? ofMemories_ : ofNodes_).push_back(&holding);
    }
    for (auto* list : {&ofNested_, &ofMemories_, &ofNodes_}) {
      std::sort(list->begin(), list->end(), [](auto* a, auto* b) { return a->bitmap->lastUsed > b->bitmap->lastUsed; });
    }
    for (const std::size_t most = kScreensRemembered * bytesOf(damage.screen()); remembered > most;) {
      remembered -= ofMemories_.back()->bitmap->bytes();
      letGoOfLast(ofMemories_);
    }
  }

  /// Whether `bytes` more fit, once what was not shown on frame `number` has gone as far as needed; and if so, counts
  /// them. A part inside another bitmap only takes the place of others of its kind.
  bool take(std::size_t bytes, std::uint64_t number, bool nested) {
    while (total_ + bytes > bound_ && !ofNested_.empty() && ofNested_.back()->bitmap->lastUsed != number) {
      letGoOfLast(ofNested_);
    }
    while (!nested && total_ + bytes > bound_ && !ofMemories_.empty()) letGoOfLast(ofMemories_);
    while (!nested && total_ + bytes > bound_ && !ofNodes_.empty() && ofNodes_.back()->bitmap->lastUsed != number) {
      letGoOfLast(ofNodes_);
    }
    if (total_ + bytes > bound_) return false;
    total_ += bytes;
    return true;
  }

 private:
  /// A bitmap, with all that hold it.
  struct Held {
    std::vector<const Node*> nodes;
    std::vector<const Node*> rows;
    Memory* memory = nullptr;
    Bitmap* bitmap = nullptr;
    bool nestedOnly = true;  ///< Each node that it is kept for is a part inside another bitmap.
  };

  void letGoOfLast(std::vector<Held*>& list) {
    const Held& holding = *list.back();
    total_ -= holding.bitmap->bytes();
    if (holding.memory) holding.memory->forgetBitmap();
    for (const Node* node : holding.nodes) cache_.kept_.erase(node);
    for (const Node* first : holding.rows) cache_.rows_.erase(first);
    list.pop_back();
  }

  BitmapCache& cache_;
  std::size_t bound_;
  std::size_t total_ = 0;
  std::unordered_map<Bitmap*, Held> held_;
  std::vector<Held*> ofNested_;
  std::vector<Held*> ofMemories_;
  std::vector<Held*> ofNodes_;
};

void BitmapCache::grant(Frame& frame, Choice& choice) {
  if (frame.wishes.empty()) return;
  Budget budget(*this, frame.damage);
  std::sort(frame.wishes.begin(), frame.wishes.end(),
            [](const Wish& a, const Wish& b) { return a.nested() != b.nested() ? b.nested() : a.cost > b.cost; });
  for (const Wish& wish : frame.wishes) {
    if (!budget.take(bytesOf(wish.bounds), frame.number, wish.nested())) continue;
    const Node& node = *wish.node;
    if (wish.row.count > 0) {
      const Row& row = wish.row;
      rows_.insert_or_assign(
          &node, std::make_shared<Run>(*row.siblings, row.first, row.count, row.bounds, frame.damage, frame.number));
      continue;
    }
    auto bitmap = std::make_shared<Bitmap>(wish.bounds, frame.damage, frame.number);
    if (node.moved) choice.toComplete.push_back({wish.node, bitmap.get(), wish.around});
    if (wish.remembered) {
      Memory& memory = memories_.at(node.look.first);
      memory.bitmap = bitmap;
      gatherArt(node, memory.art);
    }
    kept_.insert_or_assign(&node, Kept{wish.node, std::move(bitmap), keyOf(node, frame.damage), wish.kind});
  }
}

bool BitmapCache::seenWhole(const Box& box) const {
  return std::all_of(stencils_.begin(), stencils_.end(), [&](const Node* around) {
    return Brush::letsThrough(*around->stencil, around->matrix, box, quality_);
  });
}

bool BitmapCache::seenWhole(const NodePtr& node) {
  if (stencils_.empty()) return true;
  if (!caches_.stencilChecks) return seenWhole(node->bounds);
  // A node stays under the same stencils: one that moves or changes makes new nodes of all that it holds.
  const auto [found, added] = seenWhole_.try_emplace(node.get());
  if (added || found->second.first.expired()) {
    found->second = {node, seenWhole(node->bounds)};
  } else {
    ++hits_.stencilChecks;
  }
  return found->second.second;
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
  const auto count = [&](const Bitmap* bitmap) {
    if (bitmap && counted.insert(bitmap).second) total += bitmap->bytes();
  };
  for (const auto& [look, memory] : memories_) count(memory.bitmap.get());
  for (const auto& [node, kept] : kept_) count(kept.bitmap.get());
  for (const auto& [first, run] : rows_) count(&run->bitmap);
  return total;
}

}  // namespace dollvane::display
