#include "display/painter/snapshot.h"

#include <cmath>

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

void adopt(Node& parent, NodePtr child) {
  if (!child) return;
  parent.bounds = parent.bounds.with(child->bounds);
  parent.cost += child->bounds.empty() ? 0 : child->cost;
  parent.children.push_back(std::move(child));
}

}  // namespace

NodePtr Camera::take(const Stage& stage, const NodePtr& previous) {
  ++number_;
  screen_ = {0, 0, 1.0 * stage.screenSize().width, 1.0 * stage.screenSize().height};
  const bool sameRoot = previous && previous->clip == stage.root().id();
  return ofClip(stage.root(), stage.view(), {}, sameRoot ? previous : nullptr);
}

NodePtr Camera::ofClip(const Clip& clip, const Matrix& outer, const Tint& outerTint, const NodePtr& previous) {
  const Matrix matrix = outer * clip.matrix();
  const Tint tint = outerTint * clip.tint();
  const bool samePlace = previous && previous->matrix == matrix && previous->tint == tint;
  if (samePlace && previous->revision == clip.revision()) return previous;

  Node node{clip.id(), Node::Role::Clip, clip.revision(), number_, matrix, tint, clip.alpha()};
  node.stencil = clip.symbol().stencil;
  if (!drawable(matrix, node.stencil ? node.stencil->bounds : Box{})) return std::make_shared<Node>(node);

  adopt(node, ofPicture(clip, node, childFor(previous, clip.id(), Node::Role::Picture, 0)));
  for (const auto& child : clip.children()) {
    if (!child->visible() || child->alpha() == 0) continue;
    const Node::Role role = child->mask() ? Node::Role::Masked : Node::Role::Clip;
    const NodePtr before = childFor(previous, child->id(), role, node.children.size());
    adopt(node, child->mask() ? ofMasked(*child, node, before) : ofClip(*child, matrix, tint, before));
  }
  if (node.stencil) node.bounds = node.bounds.within(wholePixels(matrix * node.stencil->bounds));

  // A change that was undone again, or that cannot be seen, is no change.
  if (samePlace && previous->alpha == node.alpha && previous->children == node.children) {
    previous->revision = node.revision;
    return previous;
  }
  return std::make_shared<Node>(std::move(node));
}

NodePtr Camera::ofMasked(const Clip& clip, const Node& parent, const NodePtr& previous) {
  const NodePtr content = ofClip(clip, parent.matrix, parent.tint, previous ? previous->children[0] : nullptr);
  const bool sameMask = previous && previous->mask->clip == clip.mask()->id();
  const NodePtr mask = ofClip(*clip.mask(), parent.matrix, {}, sameMask ? previous->mask : nullptr);
  if (previous && previous->children[0] == content && previous->mask == mask) return previous;

  Node node{.clip = clip.id(), .role = Node::Role::Masked, .born = number_, .cost = mask->cost, .mask = mask};
  adopt(node, content);
  node.bounds = node.bounds.within(mask->bounds);
  return std::make_shared<Node>(std::move(node));
}

NodePtr Camera::ofPicture(const Clip& clip, const Node& parent, const NodePtr& previous) {
  const auto picture = clip.isText() ? typesetter_.set(clip.symbol().text, clip.field()) : clip.picture();
  const Matrix matrix = parent.matrix * clip.symbol().pictureMatrix;
  if (!picture || picture->cost() == 0 || !drawable(matrix, picture->reach())) return nullptr;
  if (previous && previous->picture == picture && previous->matrix == matrix && previous->tint == parent.tint) {
    return previous;
  }
  return std::make_shared<Node>(Node{.clip = clip.id(),
                                     .role = Node::Role::Picture,
                                     .born = number_,
                                     .matrix = matrix,
                                     .tint = parent.tint,
                                     .bounds = wholePixels(matrix * picture->bounds()).within(screen_),
                                     .cost = picture->cost(),
                                     .picture = picture});
}

}  // namespace dollvane::display
