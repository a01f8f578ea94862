#include "display/painter/snapshot.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "display/stage.h"
#include "display/symbol.h"

namespace dollvane::display {
namespace {

/// Cairo counts in fixed point. Whatever reaches further than this, in pixels, is not drawn.
constexpr double kFarthest = 200000;

bool drawable(const Matrix& matrix, const Box& reach) {
  const Box area = matrix * reach;
  return matrix.invertible() && area.within({-kFarthest, -kFarthest, kFarthest, kFarthest}) == area;
}

Box wholePixels(const Box& box) {
  if (box.empty()) return {};
  return {std::floor(box.left) - 1, std::floor(box.top) - 1, std::ceil(box.right) + 1, std::ceil(box.bottom) + 1};
}

NodePtr childFor(const NodePtr& parent, std::uint64_t clip, Node::Role role, std::size_t likelyAt) {
  const std::size_t count = parent ? parent->children.size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const NodePtr& child = parent->children[(likelyAt + i) % count];
    if (child->standsFor(clip, role)) return child;
  }
  return nullptr;
}

/// How far `after` lies from `before`, if it is no more than moved.
std::optional<Point> shiftBetween(const Matrix& before, const Matrix& after) {
  if (before.a != after.a || before.b != after.b || before.c != after.c || before.d != after.d) return std::nullopt;
  return Point{after.tx - before.tx, after.ty - before.ty};
}

/// Whether `built`, made in the place of `before`, is `before` moved by `shift`. Shifts that were reached through
/// different matrices differ in their last digits.
bool movedBy(const NodePtr& built, const NodePtr& before, const std::optional<Point>& shift) {
  if (!built || !before || built == before || !built->moved || !shift) return false;
  constexpr double kSamePlace = 1e-6;
  return std::abs(built->moved->x - shift->x) < kSamePlace && std::abs(built->moved->y - shift->y) < kSamePlace;
}

void adopt(Node& parent, NodePtr child) {
  if (!child) return;
  parent.bounds = parent.bounds.with(child->bounds);
  parent.cost += child->bounds.empty() ? 0 : child->cost;
  parent.children.push_back(std::move(child));
}

// Under the address sanitizer each node comes from the heap, so that it sees one that is used after its end.
#if defined(__SANITIZE_ADDRESS__)
#define DOLLVANE_NODES_FROM_THE_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOLLVANE_NODES_FROM_THE_HEAP
#endif
#endif
#ifdef DOLLVANE_NODES_FROM_THE_HEAP
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

/// Blocks of one size for nodes, which come and go by the thousand in every frame: a thread takes them from a list of
/// its own, and whichever thread lets the last hold of a node go gives its block back to one list that all share, which
/// a thread whose own list is empty takes whole. So no block is ever taken off that list alone, which would need a
/// guard against its coming back meanwhile. The blocks are never given back to the heap, and those on the list of a
/// thread that ends are not used again: only the thread that takes the snapshots takes blocks.
template <std::size_t Size, std::size_t Align>
class Blocks {
 public:
  static void* take() {
    if (!own_) own_ = given_.exchange(nullptr, std::memory_order_acquire);
    if (!own_) grow();
    Free* const block = own_;
    own_ = block->next;
    return block;
  }
  static void give(void* pointer) {
    Free* const block = static_cast<Free*>(pointer);
    block->next = given_.load(std::memory_order_relaxed);
    while (!given_.compare_exchange_weak(block->next, block, std::memory_order_release, std::memory_order_relaxed)) {
    }
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr std::size_t kAlign = std::max(Align, alignof(Free));
  static constexpr std::size_t kSize = (std::max(Size, sizeof(Free)) + kAlign - 1) / kAlign * kAlign;
  static constexpr std::size_t kPerChunk = 256;

  static void grow() {
    auto* const chunk = static_cast<std::byte*>(::operator new (kSize* kPerChunk, std::align_val_t{kAlign}));
    for (std::size_t i = kPerChunk; i-- > 0;) {
      Free* const block = new (chunk + i * kSize) Free{own_};
      own_ = block;
    }
  }

  inline static std::atomic<Free*> given_{nullptr};
  inline static thread_local Free* own_ = nullptr;
};

/// Gives the nodes and their counts of holders blocks from `Blocks`.
template <class T>
struct Pooled {
  using value_type = T;
  Pooled() = default;
  template <class Other>
  explicit Pooled(const Pooled<Other>&) {}
  T* allocate(std::size_t count) {
    if (count != 1) return std::allocator<T>().allocate(count);
    return static_cast<T*>(Blocks<sizeof(T), alignof(T)>::take());
  }
  void deallocate(T* pointer, std::size_t count) {
    if (count != 1) return std::allocator<T>().deallocate(pointer, count);
    Blocks<sizeof(T), alignof(T)>::give(pointer);
  }
  template <class Other>
  bool operator==(const Pooled<Other>&) const {
    return true;
  }
};

/// Mixes one more value into both halves of a look, each its own way.
void mix(Node::Look& look, std::uint64_t value) {
  look.first = (look.first ^ value) * 0x100000001B3 + 0x9E3779B97F4A7C15;
  look.second = std::rotl(look.second + value * 0xC2B2AE3D27D4EB4F, 31) * 0x165667B19E3779F9;
}

Node::Look lookOf(const Node& node) {
  Node::Look look{static_cast<std::uint64_t>(node.role), ~static_cast<std::uint64_t>(node.role)};
  for (const double value :
       {node.matrix.a, node.matrix.b, node.matrix.c, node.matrix.d, node.matrix.tx, node.matrix.ty, node.tint.kept,
        node.tint.added.red, node.tint.added.green, node.tint.added.blue, node.alpha}) {
    mix(look, std::bit_cast<std::uint64_t>(value));
  }
  mix(look, reinterpret_cast<std::uintptr_t>(node.picture.get()));
  mix(look, reinterpret_cast<std::uintptr_t>(node.stencil.get()));
  if (node.mask) mix(look, node.mask->look.first), mix(look, node.mask->look.second);
  for (const NodePtr& child : node.children) mix(look, child->look.first), mix(look, child->look.second);
  return look;
}

}  // namespace

void gatherArt(const Node& node, std::vector<std::shared_ptr<const void>>& art) {
  if (node.picture) art.push_back(node.picture);
  if (node.stencil) art.push_back(node.stencil);
  if (node.mask) gatherArt(*node.mask, art);
  for (const NodePtr& child : node.children) gatherArt(*child, art);
}

std::shared_ptr<Node> Camera::blank() {
  if constexpr (kPooled) return std::allocate_shared<Node>(Pooled<Node>());
  return std::make_shared<Node>();
}

NodePtr Camera::made(std::shared_ptr<Node>&& node) {
  ++counts_.made;
  node->look = lookOf(*node);
  return std::move(node);
}

NodePtr Camera::take(const Stage& stage, const NodePtr& previous) { return take(stage, stage.root(), previous); }

NodePtr Camera::take(const Stage& stage, const Clip& root, const NodePtr& previous) {
  ++number_;
  moves_.clear();
  counts_ = {};
  if (found_.size() > foundBound_) {
    std::erase_if(found_, [](const auto& entry) { return entry.second.first.expired(); });
    foundBound_ = 2 * found_.size() + 64;
  }
  screen_ = {0, 0, 1.0 * stage.screenSize().width, 1.0 * stage.screenSize().height};
  const bool sameRoot = previous && previous->clip == root.id();
  return ofClip(root, stage.view(), {}, sameRoot ? previous : nullptr, false);
}

NodePtr Camera::ofClip(const Clip& clip, const Matrix& outer, const Tint& outerTint, const NodePtr& previous,
                       bool outerKept) {
  ++counts_.visited;
  // Where nothing around it moved or tinted and nothing in it changed, the node is the one before, and the matrix that
  // it was made with is the one that it would be made with now.
  const bool unchanged = previous && shows(*previous, clip.revision());
  if (unchanged && outerKept) return previous;
  // Where only what is around it changed, the nodes before tell all that its clips would, unless something was left
  // out for its place, or a text would be set anew.
  if (unchanged && !previous->partial && typesetter_.remembers()) return carried(previous, outer, outerTint);
  const Matrix matrix = outer * clip.matrix();
  const Tint tint = outerTint * clip.tint();
  const bool samePlace = previous && previous->matrix == matrix && previous->tint == tint;
  if (samePlace && unchanged) return previous;

  // Made where it is kept, rather than moved there: the fields of a node are many.
  std::shared_ptr<Node> building = blank();
  Node& node = *building;
  node.clip = clip.id();
  node.revision = clip.revision();
  node.born = number_;
  node.matrix = matrix;
  node.tint = tint;
  node.alpha = clip.alpha();
  node.stencil = clip.symbol().stencil;
  node.local = clip.matrix();
  node.ownTint = clip.tint();
  const auto& clips = clip.children();
  return finish(std::move(building), previous, samePlace, [&](const auto& adoptInPlace) {
    node.children.reserve(1 + std::count_if(clips.begin(), clips.end(),
                                            [](const auto& child) { return child->visible() && child->alpha() != 0; }));
    const NodePtr picture = childFor(previous, clip.id(), Node::Role::Picture, 0);
    adoptInPlace(ofPicture(clip, node, picture, unchanged), picture);
    for (const auto& child : clips) {
      if (!child->visible() || child->alpha() == 0) continue;
      const Clip* mask = child->mask();
      const Node::Role role = mask ? Node::Role::Masked : Node::Role::Clip;
      const NodePtr before = childFor(previous, child->id(), role, node.children.size());
      adoptInPlace(
          mask ? ofMasked(*child, *mask, node, before, samePlace) : ofClip(*child, matrix, tint, before, samePlace),
          before);
    }
    return !clip.playing();
  });
}

template <class Children>
NodePtr Camera::finish(std::shared_ptr<Node>&& building, const NodePtr& previous, bool samePlace, Children&& children) {
  Node& node = *building;
  if (!drawable(node.matrix, node.stencil ? node.stencil->bounds : Box{})) {
    node.partial = true;
    return made(std::move(building));
  }

  // It has moved, and no more, if each of its children is the one before it in that place, moved as far.
  std::optional<Point> shift;
  if (previous && previous->tint == node.tint && previous->alpha == node.alpha && previous->stencil == node.stencil) {
    shift = shiftBetween(previous->matrix, node.matrix);
  }
  const auto adoptInPlace = [&](NodePtr built, const NodePtr& before) {
    const std::size_t place = node.children.size();
    const bool inPlace = shift && place < previous->children.size() && previous->children[place] == before;
    if ((built || before) && !(inPlace && movedBy(built, before, shift))) shift.reset();
    if (!built) return;
    node.partial = node.partial || built->partial;
    adopt(node, std::move(built));
  };
  const bool stillInside = children(adoptInPlace);
  if (node.stencil) node.bounds = node.bounds.within(wholePixels(node.matrix * node.stencil->bounds));
  node.still =
      !previous && stillInside &&
      std::all_of(node.children.begin(), node.children.end(), [](const NodePtr& child) { return child->still; });

  // A change that was undone again, or that cannot be seen, is no change.
  if (samePlace && previous->alpha == node.alpha && previous->children == node.children) {
    found_.insert_or_assign(previous.get(), std::pair{std::weak_ptr(previous), node.revision});
    return previous;
  }
  if (shift && node.children.size() == previous->children.size() && !node.children.empty()) {
    node.moved = shift;
    return movedOn(std::move(building), previous);
  }
  return made(std::move(building));
}

NodePtr Camera::carried(const NodePtr& before, const Matrix& outer, const Tint& outerTint) {
  const Matrix matrix = outer * before->local;
  const Tint tint = outerTint * before->ownTint;
  if (before->matrix == matrix && before->tint == tint) return before;

  std::shared_ptr<Node> building = blank();
  Node& node = *building;
  node.clip = before->clip;
  node.revision = shownRevision(*before);
  node.born = number_;
  node.matrix = matrix;
  node.tint = tint;
  node.alpha = before->alpha;
  node.stencil = before->stencil;
  node.local = before->local;
  node.ownTint = before->ownTint;
  return finish(std::move(building), before, false, [&](const auto& adoptInPlace) {
    node.children.reserve(before->children.size());
    for (const NodePtr& child : before->children) {
      switch (child->role) {
        case Node::Role::Picture: adoptInPlace(carriedPicture(child, node), child); break;
        case Node::Role::Masked: adoptInPlace(carriedMasked(child, node), child); break;
        case Node::Role::Clip: adoptInPlace(carried(child, matrix, tint), child); break;
      }
    }
    return false;
  });
}

std::uint64_t Camera::shownRevision(const Node& node) const {
  if (found_.empty()) return node.revision;
  const auto found = found_.find(&node);
  return found != found_.end() && found->second.first.lock().get() == &node ? found->second.second : node.revision;
}

bool Camera::shows(const Node& node, std::uint64_t revision) const {
  if (node.revision == revision) return true;
  if (found_.empty()) return false;
  const auto found = found_.find(&node);
  return found != found_.end() && found->second.second == revision && found->second.first.lock().get() == &node;
}

NodePtr Camera::movedOn(std::shared_ptr<Node>&& node, const NodePtr& previous) {
  moves_.push_back({made(std::move(node)), previous});
  return moves_.back().node;
}

NodePtr Camera::ofMasked(const Clip& clip, const Clip& maskClip, const Node& parent, const NodePtr& previous,
                         bool outerKept) {
  const NodePtr content =
      ofClip(clip, parent.matrix, parent.tint, previous ? previous->children[0] : nullptr, outerKept);
  const bool sameMask = previous && previous->mask->clip == maskClip.id();
  const NodePtr mask = ofClip(maskClip, parent.matrix, {}, sameMask ? previous->mask : nullptr, outerKept);
  return masked(clip.id(), content, mask, previous);
}

NodePtr Camera::carriedMasked(const NodePtr& before, Node& parent) {
  const NodePtr content = carried(before->children[0], parent.matrix, parent.tint);
  return masked(before->clip, content, carried(before->mask, parent.matrix, {}), before);
}

NodePtr Camera::masked(std::uint64_t clip, const NodePtr& content, const NodePtr& mask, const NodePtr& previous) {
  if (previous && previous->children[0] == content && previous->mask == mask) return previous;

  std::shared_ptr<Node> building = blank();
  Node& node = *building;
  node.clip = clip;
  node.role = Node::Role::Masked;
  node.born = number_;
  node.cost = mask->cost;
  node.mask = mask;
  node.partial = content->partial || mask->partial;
  adopt(node, content);
  node.bounds = node.bounds.within(mask->bounds);
  node.still = !previous && content->still && mask->still;
  if (previous && movedBy(content, previous->children[0], mask->moved) &&
      movedBy(mask, previous->mask, content->moved)) {
    node.moved = content->moved;
    return movedOn(std::move(building), previous);
  }
  return made(std::move(building));
}

NodePtr Camera::ofPicture(const Clip& clip, Node& parent, const NodePtr& previous, bool unchanged) {
  // A clip that did not change shows what it showed; only a text that is set anew each time is set again.
  const bool known = unchanged && previous && (!clip.isText() || typesetter_.remembers());
  const auto picture = known           ? previous->picture
                       : clip.isText() ? typesetter_.set(clip.symbol().text, clip.field())
                                       : clip.picture();
  if (!picture || picture->cost() == 0) return nullptr;
  return pictured(clip.id(), picture, clip.symbol().pictureMatrix, parent, previous);
}

NodePtr Camera::carriedPicture(const NodePtr& before, Node& parent) {
  return pictured(before->clip, before->picture, before->local, parent, before);
}

NodePtr Camera::pictured(std::uint64_t clip, const std::shared_ptr<const Picture>& picture, const Matrix& local,
                         Node& parent, const NodePtr& previous) {
  const Matrix matrix = parent.matrix * local;
  if (!drawable(matrix, picture->reach())) {
    parent.partial = true;
    return nullptr;
  }
  const bool same = previous && previous->picture == picture && previous->tint == parent.tint;
  if (same && previous->matrix == matrix) return previous;
  std::shared_ptr<Node> building = blank();
  Node& node = *building;
  node.clip = clip;
  node.role = Node::Role::Picture;
  node.local = local;
  node.born = number_;
  node.matrix = matrix;
  node.tint = parent.tint;
  node.bounds = wholePixels(matrix * picture->bounds()).within(screen_);
  node.cost = picture->cost();
  node.picture = picture;
  if (same) node.moved = shiftBetween(previous->matrix, matrix);
  node.still = !previous;
  return node.moved ? movedOn(std::move(building), previous) : made(std::move(building));
}

}  // namespace dollvane::display
