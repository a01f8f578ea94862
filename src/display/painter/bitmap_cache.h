#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "display/painter/brush.h"
#include "display/painter/damage.h"

namespace dollvane::display {

/// A node's pixels over its bounds, painted strip by strip: one strip for each band of the screen. A strip is painted
/// when its band first needs it, by the thread that has the band, so nothing is locked.
class Bitmap {
 public:
  /// With a strip for each of the bands of `damage`.
  Bitmap(const Box& area, const Damage& damage, std::uint64_t number);
  Bitmap(const Bitmap&) = delete;

  /// What `paint` draws onto a strip: its part of the screen, in the node's pixels.
  using Painting = std::function<void(cairo_surface_t*, const Box&)>;
  /// Band `index`'s strip, painted first if it is not yet.
  cairo_surface_t* strip(std::size_t index, const Painting& paint);
  /// Once every strip is painted, lets the bitmap be shown anywhere.
  void complete();
  /// Null until it is complete.
  cairo_surface_t* whole() const { return whole_.get(); }

  const Box& area() const { return area_; }
  std::size_t bytes() const { return bytes_; }
  /// The indices of the bands that it has a part in.
  std::size_t firstBand() const;
  std::size_t endBand() const;

  std::uint64_t lastUsed;

 private:
  Box area_;
  int bandHeight_;
  std::size_t bytes_;
  struct Unmap {
    std::size_t bytes;
    void operator()(std::uint32_t* pixels) const;
  };
  /// A large one is mapped from the system, so that it is given back whole when the bitmap goes, and leaves no hole in
  /// the heap that only bitmaps of its size could fill.
  std::unique_ptr<std::uint32_t[], Unmap> pixels_;
  std::vector<Surface> strips_;
  Surface whole_;
};

/// Siblings in a row that did not change, kept as one bitmap while those around them do.
struct Run {
  Run(const std::vector<NodePtr>& children, std::size_t first, std::size_t count, const Box& area, const Damage& damage,
      std::uint64_t number);

  /// Whether `children`, from `index` on, are still the members.
  bool startsAt(const std::vector<NodePtr>& children, std::size_t index) const;

  std::vector<std::weak_ptr<const Node>> members;
  Bitmap bitmap;
};

/// Decides which nodes are kept as bitmaps: the largest subtrees that did not change, yet have to be painted again, and
/// those that only moved; and where a node changed, the rows of its children that did not. It remembers how changing
/// nodes looked, and when one looks as it did before, keeps its bitmap for when it looks so again.
class BitmapCache {
 public:
  struct Choice {
    /// They have new bitmaps that must be complete before the bands are painted.
    std::vector<NodePtr> toComplete;
    /// They show their bitmap a fraction of a pixel away from where they are.
    std::vector<NodePtr> snapped;
  };

  /// Gives bitmaps to the nodes of snapshot `number` that deserve one, within the memory bound. `carried` are the nodes
  /// that took over a bitmap from the node that they moved on from: those that cannot show it lose it. Only with `snap`
  /// do they show it after a move by a fraction of a pixel.
  Choice choose(const NodePtr& root, std::uint64_t number, const Damage& damage, const std::vector<NodePtr>& carried,
                bool snap, platform::Quality quality);
  std::size_t bytes() const;

 private:
  /// A node, or the row of its siblings that starts with it, that has or is to have a bitmap.
  struct Holding {
    NodePtr node;
    std::size_t row = 0;  ///< How many siblings are kept together; none for the node alone.
    Bitmap* bitmap() const;
    void drop() const;
  };
  struct Wish {
    Holding holding;
    const std::vector<NodePtr>* siblings;
    Box bounds;
    int cost;
    bool remembered = false;  ///< It looks as a node looked before, whose bitmap is then kept for the next time.
  };
  /// All that the pixels of a node's bitmap depend on. The look alone does not say how the shapes were made into
  /// pixels, nor over which area and in which strips.
  struct Key {
    Node::Look look;
    Box bounds;
    platform::Quality quality;
    int bandHeight;
    bool operator==(const Key&) const = default;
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

    void forgetBitmap() {
      futile = futile || (bitmap && !shown);
      bitmap.reset();
      art.clear();
      shown = false;
    }
  };

  /// Whether the node, which has just changed, is shown from the bitmap of one that looked the same.
  bool recall(const NodePtr& node, std::uint64_t number, const Damage& damage, std::vector<Wish>& wishes);
  void forget(std::size_t bound);

  /// Whether the stencils around the node that is being visited let all of it through, so that its bitmap, shown
  /// through them, looks as its shapes would.
  bool seenWhole(const Box& box) const;
  bool seenWhole(const Node& node) const;

  void visit(const NodePtr& node, std::uint64_t number, const Damage& damage, bool snap, std::vector<Wish>& wishes);
  void visitChildren(const Node& node, std::uint64_t number, const Damage& damage, bool snap,
                     std::vector<Wish>& wishes);

  std::vector<std::pair<std::weak_ptr<const Node>, std::size_t>> holders_;
  std::vector<NodePtr> recalled_;
  /// The rows of siblings that could have been kept, by their first, with their length: those of the last snapshot
  /// and of this one.
  std::unordered_map<const Node*, std::size_t> rowsBefore_;
  std::unordered_map<const Node*, std::size_t> rowsNow_;
  std::unordered_map<std::uint64_t, Memory> memories_;
  /// The nodes around the one being visited that clip it to their stencil.
  std::vector<const Node*> stencils_;
  platform::Quality quality_ = platform::Quality::Medium;
};

/// Where a node's bitmap is shown: the whole pixel nearest to where the node is.
Point placeOfBitmap(const Node& node);

}  // namespace dollvane::display
