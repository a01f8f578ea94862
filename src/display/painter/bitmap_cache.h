#pragma once

#include <vector>

#include "display/painter/brush.h"
#include "display/painter/damage.h"

namespace dollvane::display {

/// A node's pixels, one strip for each band of the screen. A strip is painted when its band first needs it, by the
/// thread that has the band, so nothing is locked.
struct Bitmap {
  std::vector<Surface> strips;
  std::size_t bytes = 0;  ///< With every strip painted.
  std::uint64_t lastUsed = 0;
};

/// Decides which nodes are kept as bitmaps: the largest subtrees that did not change, yet have to be painted again.
class BitmapCache {
 public:
  /// Gives bitmaps to the nodes of snapshot `number` that deserve one, within the memory bound.
  void choose(const NodePtr& root, std::uint64_t number, const Damage& damage);
  std::size_t bytes() const;

 private:
  void visit(const NodePtr& node, std::uint64_t number, const Damage& damage, std::vector<NodePtr>& wanting);

  std::vector<std::weak_ptr<const Node>> holders_;
};

}  // namespace dollvane::display
