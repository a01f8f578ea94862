#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "display/painter/typesetter.h"
#include "display/picture.h"

namespace dollvane::display {

class Clip;
class Stage;

/// What one clip looked like on one frame, in the screen's pixels. A node never changes, so threads can paint it; and
/// the next snapshot shares every node that would come out the same, so "unchanged" is "the same pointer".
struct Node {
  std::uint64_t clip = 0;  ///< With `role`, what the node stands for from frame to frame.
  enum class Role { Picture, Clip, Masked } role = Role::Clip;
  std::uint64_t revision = 0;  ///< The clip's when the node was made.
  std::uint64_t born = 0;      ///< The number of the snapshot that made it.

  Matrix matrix;
  Tint tint;
  double alpha = 1;
  Box bounds;  ///< Whole pixels, within the screen.
  int cost = 0;

  std::shared_ptr<const Picture> picture;
  std::vector<std::shared_ptr<const Node>> children;
  std::shared_ptr<const Stencil> stencil;
  std::shared_ptr<const Node> mask;

  /// The same for nodes that look the same, and as good as never for others as long as the art that they show is alive.
  struct Look {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    bool operator==(const Look&) const = default;
  } look;
  /// Set when it is the node that it replaced, moved by this many pixels and otherwise the same.
  std::optional<Point> moved;
  /// It is new in this snapshot, and nothing inside it plays: it is likely to look the same next time.
  bool still = false;

  // For the camera, which makes the node again from these where only what is around it changed.
  Matrix local;  ///< The clip's own matrix, or that of its picture.
  Tint ownTint;  ///< The clip's own tint.
  /// Something in it was left out for lying too far away, which a move may change: only its clip tells then.
  bool partial = false;

  bool standsFor(std::uint64_t id, Role as) const { return clip == id && role == as; }
};

using NodePtr = std::shared_ptr<const Node>;

/// Adds the pictures and stencils that the node shows, which keeps them alive, and so its look unique.
void gatherArt(const Node& node, std::vector<std::shared_ptr<const void>>& art);

/// Takes snapshots of a stage.
class Camera {
 public:
  /// Unless it `remembersTexts`, it sets each text anew.
  explicit Camera(bool remembersTexts = true) : typesetter_(remembersTexts) {}

  /// Shares what it can with `previous`, which must be of the same screen size or null.
  NodePtr take(const Stage& stage, const NodePtr& previous);
  /// The same of another root than the stage's, such as `Stage::ahead()`, in the stage's view.
  NodePtr take(const Stage& stage, const Clip& root, const NodePtr& previous);
  std::uint64_t number() const { return number_; }
  /// A node of the last snapshot that is the one that it replaced, moved and otherwise the same.
  struct Move {
    NodePtr node;
    NodePtr from;
  };
  std::vector<Move> takeMoves() { return std::move(moves_); }
  const Typesetter& typesetter() const { return typesetter_; }
  /// What the last `take` did: the clips that it looked at, and the nodes that it made for them.
  struct Counts {
    std::size_t visited = 0;
    std::size_t made = 0;
  };
  const Counts& counts() const { return counts_; }

 private:
  /// `outerKept` tells that `outer` and `outerTint` are those that `previous` was made inside.
  NodePtr ofClip(const Clip& clip, const Matrix& outer, const Tint& outerTint, const NodePtr& previous, bool outerKept);
  NodePtr ofMasked(const Clip& clip, const Clip& mask, const Node& parent, const NodePtr& previous, bool outerKept);
  /// `unchanged` tells that nothing in the clip changed since `previous` was made.
  NodePtr ofPicture(const Clip& clip, Node& parent, const NodePtr& previous, bool unchanged);
  /// The node that `before` becomes inside another matrix and tint, where nothing in its clip changed since.
  NodePtr carried(const NodePtr& before, const Matrix& outer, const Tint& outerTint);
  NodePtr carriedMasked(const NodePtr& before, Node& parent);
  NodePtr carriedPicture(const NodePtr& before, Node& parent);
  NodePtr masked(std::uint64_t clip, const NodePtr& content, const NodePtr& mask, const NodePtr& previous);
  /// A picture's node, or null where it lies too far away, which `parent` notes as partial.
  NodePtr pictured(std::uint64_t clip, const std::shared_ptr<const Picture>& picture, const Matrix& local, Node& parent,
                   const NodePtr& previous);
  /// Builds the clip node in `building` from the nodes that `children` makes, as ofClip does.
  template <class Children>
  NodePtr finish(std::shared_ptr<Node>&& building, const NodePtr& previous, bool samePlace, Children&& children);
  /// The latest revision of its clip that the node is known to show.
  std::uint64_t shownRevision(const Node& node) const;
  NodePtr movedOn(std::shared_ptr<Node>&& node, const NodePtr& previous);
  static std::shared_ptr<Node> blank();
  NodePtr made(std::shared_ptr<Node>&& node);
  /// Whether the node still shows its clip at this revision, as made or as found again after a change was undone.
  bool shows(const Node& node, std::uint64_t revision) const;

  Typesetter typesetter_;
  Box screen_;
  std::uint64_t number_ = 0;
  std::vector<Move> moves_;
  Counts counts_;
  /// The latest revision of its clip that a node still shows, where that is not the one that it was made at.
  std::unordered_map<const Node*, std::pair<std::weak_ptr<const Node>, std::uint64_t>> found_;
  std::size_t foundBound_ = 0;
};

}  // namespace dollvane::display
