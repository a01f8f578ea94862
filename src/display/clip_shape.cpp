// Where a clip is, and what lies under a finger.
#include <algorithm>

#include "display/clip.h"
#include "display/stage.h"
#include "display/symbol.h"

namespace dollvane::display {

// Walks up to the topmost clip on each call. The rightmost matrix acts first, so a point passes
// through this clip's own matrix before its parents'.
Matrix Clip::toStage() const { return parent_ ? parent_->toStage() * matrix_ : matrix_; }

Point Clip::toLocal(Point point) const {
  const Matrix matrix = toStage();
  // A clip squashed flat gives (0, 0) for every point, which is why `hitTest` and `topmostAt`
  // check `toStage().invertible()` first.
  return matrix.invertible() ? matrix.inverse() * point : Point{};
}

Box Clip::bounds() const {
  Box box = field_ ? symbol_.text->box() : picture() ? symbol_.pictureMatrix * picture()->bounds() : Box{};
  for (const auto& child : children_) {
    if (!child->visible_) continue;
    const Box area = child->matrix_ * child->bounds();
    const Clip* mask = child->mask();
    // Mask and child both lie in this clip's coordinates, so their boxes can be cut against each
    // other without going through the stage.
    box = box.with(mask ? area.within(mask->matrix_ * mask->bounds()) : area);
  }
  return symbol_.stencil ? box.within(symbol_.stencil->bounds) : box;
}

bool Clip::hitTest(Point point) const { return toStage().invertible() && coversFromParent(inParent(point)); }

bool Clip::underFinger() const { return hitTest(stage_.touchPoint()); }

Clip* Clip::topmostAt(Point point) { return toStage().invertible() ? topmostFromParent(inParent(point)) : nullptr; }

Point Clip::inParent(Point point) const { return parent_ ? parent_->toLocal(point) : point; }

bool Clip::coversOwn(Point local) const {
  if (field_) return symbol_.text->input && symbol_.text->box().contains(local);
  return picture() && picture()->covers(symbol_.pictureMatrix.inverse() * local);
}

/// Takes a point into the clip's own coordinates, unless its scale, stencil or mask shuts that point out.
bool Clip::admits(Point inParent, Point& local) const {
  if (!matrix_.invertible()) return false;
  local = matrix_.inverse() * inParent;
  if (symbol_.stencil && !symbol_.stencil->contains(local)) return false;
  // The mask gets `inParent`, not `local`, because its matrix too starts from the parent's
  // coordinates.
  const Clip* through = mask();
  return !through || through->coversFromParent(inParent);
}

// Unlike `topmostFromParent`, this looks at neither `visible_` nor `touchable_`.
bool Clip::coversFromParent(Point inParent) const {
  Point local;
  if (!admits(inParent, local)) return false;
  const auto covers = [&](const auto& child) { return child->coversFromParent(local); };
  return coversOwn(local) || std::any_of(children_.begin(), children_.end(), covers);
}

// Searches children from last to first, since later ones lie in front, and tries the clip's own
// content last. A hidden or untouchable clip shuts out everything inside it.
Clip* Clip::topmostFromParent(Point inParent) {
  Point local;
  if (!visible_ || !touchable_ || !admits(inParent, local)) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (Clip* hit = (*child)->topmostFromParent(local)) return hit;
  }
  return coversOwn(local) ? this : nullptr;
}

}  // namespace dollvane::display
