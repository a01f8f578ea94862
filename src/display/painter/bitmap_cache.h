#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "display/painter/bitmap.h"

namespace dollvane::display {

/// Decides which nodes are shown from kept bitmaps, and owns those bitmaps: the largest subtrees that did not change,
/// yet have to be painted again, and those that only moved; where a node changed, the rows of its children that did
/// not; and the looks that keep coming back.
class BitmapCache {
 public:
  using Caches = Painter::Caches;
  using Hits = Painter::Hits;

  explicit BitmapCache(Caches caches = {}) : caches_(caches) {}

  /// All that a bitmap's pixels depend on, each named once. The look is the content with its opacity and tint, as
  /// long as the art that it shows is alive; the offset is how far from where it was painted it is shown. The stencils
  /// around a node do not change its pixels, only whether they may be shown through them: see `seenWhole`.
  struct Key {
    Node::Look look;
    Box bounds;
    Point offset;
    platform::Quality quality;
    int bandHeight;
    bool operator==(const Key&) const = default;
  };
  /// A bitmap that a node is shown from.
  struct Kept {
    std::weak_ptr<const Node> node;
    std::shared_ptr<Bitmap> bitmap;
    Key key;
    /// The cache that it counts for when it is shown again.
    enum class Kind { unchanged, moved, looks, nested } kind = Kind::unchanged;
    /// Where its pixels go: the whole pixel nearest to `key.offset`.
    Point place() const;
    /// Whether it is shown a fraction of a pixel away from where its shapes are.
    bool snapped() const;
  };

  /// A new bitmap that must be complete before the bands are painted, since it is shown elsewhere than where it is
  /// painted; within the stencils around its node.
  struct ToComplete {
    NodePtr node;
    Bitmap* bitmap;
    std::vector<Clipping> around;
  };
  struct Choice {
    std::vector<ToComplete> toComplete;
    /// They show their bitmap a fraction of a pixel away from where they are.
    std::vector<NodePtr> snapped;
  };

  /// Decides for the nodes of snapshot `number` what each is shown from, and gives bitmaps to those that deserve one,
  /// within the memory bound. `moved` are the nodes that moved on from another and no more: they take over its bitmap
  /// if they can show it, which after a move by a fraction of a pixel is only with `snap`.
  Choice choose(const NodePtr& root, std::uint64_t number, const Damage& damage, std::vector<Camera::Move> moved,
                bool snap, platform::Quality quality);
  /// From now on the node is painted as it is.
  void letGo(const Node& node);

  /// A look that is painted ahead of the frame that shows it, strip by strip.
  struct Ahead {
    NodePtr node;
    std::shared_ptr<Bitmap> bitmap;
  };
  /// The looks of what is expected to show soon that are worth painting ahead and not yet complete, those that cost
  /// the most to paint for their size first: each child of `ahead`, or where a child holds one alone, that one. Each
  /// is given a bitmap that the memory of its look keeps, if it fits within the memory bound and the part of it that
  /// what is painted ahead may take; what was painted ahead of another is forgotten. Shown later by a node that looks
  /// the same, in the same place, it is counted as `Hits::ahead`.
  std::vector<Ahead> planAhead(const NodePtr& ahead, std::uint64_t number, const Damage& damage,
                               platform::Quality quality);

  /// What the node is shown from, if anything.
  const Kept* keptOf(const Node& node) const;
  /// The row of siblings that starts with `first`, if they are kept together.
  Run* rowFrom(const Node& first) const;

  std::size_t bytes() const;
  const Hits& hits() const { return hits_; }

 private:
  /// What a node is shown from on this frame; see `decide`.
  enum class Decision { skip, reuse, fresh, recall, row, descend };
  /// Unchanged siblings in a row, from one that is being decided on.
  struct Row {
    const std::vector<NodePtr>* siblings = nullptr;
    std::size_t first = 0;
    std::size_t count = 0;
    Box bounds;
    int cost = 0;
    std::size_t area = 0;
  };
  struct Wish {
    NodePtr node;
    Row row;  ///< The siblings that are kept together, if it is not the node alone.
    Box bounds;
    int cost;
    bool remembered = false;  ///< It looks as a node looked before, whose bitmap is then kept for the next time.
    Kept::Kind kind = Kept::Kind::unchanged;
    std::vector<Clipping> around;  ///< For one that moved: the stencils around it.
    /// It lies inside another wish, and so comes after all that do not.
    bool nested() const { return kind == Kept::Kind::nested; }
  };
  /// How a node looked once. When a later one looked the same, it keeps that one's bitmap, and the art that it shows.
  struct Memory {
    Key key;
    std::uint64_t lastSeen;
    int times = 1;
    std::shared_ptr<Bitmap> bitmap;
    std::vector<std::shared_ptr<const void>> art;
    bool shown = false;   ///< Its bitmap has been shown for a later node.
    bool futile = false;  ///< Its bitmap went before it was shown, and it gets no other.
    bool ahead = false;   ///< Its bitmap was painted ahead, and has not been shown yet.

    void forgetBitmap();
  };
  struct Frame {
    std::uint64_t number;
    const Damage& damage;
    bool snap;
    std::vector<Wish> wishes;
  };

  /// The bitmaps of the nodes that moved, that can be shown; and no bitmap of a node that is gone.
  void carry(const std::vector<Camera::Move>& moved, const Damage& damage, bool snap, Choice& choice);
  void dropGone();
  Decision decide(const NodePtr& node, const Row* row, Frame& frame);
  /// Does what was decided for the node, or for the row of `siblings` that starts with it.
  void act(Decision decision, const NodePtr& node, const Row* row, Frame& frame);
  void visit(const NodePtr& node, Frame& frame);
  void visitChildren(const Node& node, Frame& frame);
  /// Wishes for bitmaps of the costly parts inside a node that is given one, whose cost is at most half of that of the
  /// nearest node around them that is kept, `around`.
  void nest(const Node& node, int around, Frame& frame);
  /// Whether the bitmap was painted at this frame's quality and in its bands.
  bool paintedWithCare(const Kept& kept, const Frame& frame) const;
  Row rowFrom(const std::vector<NodePtr>& children, std::size_t first, const Frame& frame) const;
  /// The bitmap of the row, if its siblings are kept together as they are.
  Run* keptTogether(const Row& row) const;
  /// The memory of the node's look, if it has come back often enough to be shown from a bitmap.
  Memory* recalled(const NodePtr& node, const Frame& frame);
  /// The memory of the node's look, if it has a bitmap of it to show.
  Memory* remembered(const Node& node, const Frame& frame);
  /// Shows the node from the bitmap of its memory.
  void showRemembered(const NodePtr& node, Memory& memory, const Frame& frame);
  class Budget;
  /// Gives bitmaps to as many of the wishes as the budget allows, the costliest first.
  void grant(Frame& frame, Choice& choice);
  Key keyOf(const Node& node, const Damage& damage) const;
  void forget(std::size_t bound);

  /// Whether the stencils around the node that is being visited let all of it through, so that its bitmap, shown
  /// through them, looks as its shapes would.
  bool seenWhole(const Box& box) const;
  bool seenWhole(const NodePtr& node);

  Caches caches_;
  Hits hits_;
  std::unordered_map<const Node*, Kept> kept_;
  std::unordered_map<const Node*, std::shared_ptr<Run>> rows_;
  /// The rows of siblings that could have been kept, by their first, with their length: those of the last snapshot
  /// and of this one.
  std::unordered_map<const Node*, std::size_t> rowsBefore_;
  std::unordered_map<const Node*, std::size_t> rowsNow_;
  std::unordered_map<std::uint64_t, Memory> memories_;
  /// Whether the stencils around a node let all of it through, as far as it was asked.
  std::unordered_map<const Node*, std::pair<std::weak_ptr<const Node>, bool>> seenWhole_;
  /// The nodes around the one being visited that clip it to their stencil.
  std::vector<const Node*> stencils_;
  platform::Quality quality_ = platform::Quality::Medium;
};

}  // namespace dollvane::display
