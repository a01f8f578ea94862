/*
 * Keeps the tree of clips: how they are made, named, stacked, moved and removed. A parent owns its
 * children through shared pointers, and each child points back to its parent without owning it.
 * Changes climb those pointers to raise the revision of every clip above, and changes of
 * membership raise the layout too. Names are looked up through clips that have none, as though
 * their children belonged to the clip around them.
 */
#include "display/clip.h"

#include <algorithm>
#include <unordered_map>

#include "display/art_error.h"
#include "display/art_library.h"
#include "display/stage.h"
#include "display/symbol.h"

namespace dollvane::display {
namespace {

std::uint64_t nextId() {
  static std::uint64_t last = 0;
  return ++last;
}

// Written so that a NaN, which is not greater than 0, becomes 0.
double heldToUnit(double value) { return value > 0 ? std::min(value, 1.0) : 0; }

/// Up to this many children, a name is looked for among them one by one.
constexpr std::size_t kFewChildren = 8;

}  // namespace

/// Its keys are the clips' own names, which never change; it is cleared before it is read again once one has gone.
struct Clip::Names {
  std::unordered_map<std::string_view, Clip*> clips;
  bool known = false;

  /// In the order in which `childNamed` looks, so that the first clip of a name is the one kept.
  void collect(const Clip& clip) {
    // Direct children go in first and `emplace` keeps the earlier entry, so a name here wins over
    // the same name inside a nameless child.
    for (const auto& child : clip.children_) {
      if (!child->name_.empty()) clips.emplace(child->name_, child.get());
    }
    for (const auto& child : clip.children_) {
      if (child->name_.empty()) collect(*child);
    }
  }
};

Clip::Clip(Stage& stage, Clip* parent, const Symbol& symbol, const Placement* placement, std::string name)
    : stage_(stage),
      parent_(parent),
      symbol_(symbol),
      placement_(placement),
      name_(std::move(name)),
      id_(nextId()),
      placed_(symbol.children.size()),
      matrix_(placement ? placement->matrix * symbol.origin : symbol.origin),
      alpha_(symbol.alpha),
      visible_(symbol.visible),
      touchable_(symbol.touchable) {
  // The placing is worked out from the combined matrix, so it includes the symbol's origin. The
  // text field is a copy, so editing it leaves the symbol and its other clips alone.
  placing_ = Placing::of(matrix_);
  if (symbol.text) field_ = std::make_unique<TextField>(TextField{symbol.text->text, symbol.text->language});
}

Clip::~Clip() {
  // Someone else may still hold a child, which must not keep a pointer to a parent that is gone.
  for (const auto& child : children_) child->parent_ = nullptr;
}

// Cached names are dropped up to and including the first named clip, since lookups from further up
// do not enter it. A new order alone drops them too, because the first of two equal names wins.
void Clip::childrenChanged(bool members) {
  // A clip without a name lends its children's names to the clips around it.
  for (Clip* clip = this; clip; clip = clip->parent_) {
    if (clip->names_) clip->names_->known = false;
    if (!clip->name_.empty()) break;
  }
  if (!members) return;
  for (Clip* clip = this; clip; clip = clip->parent_) ++clip->layout_;
}

// Nameless clips add neither a name nor a dot: "a", a nameless clip and "b" give "a.b".
std::string Clip::path() const {
  const std::string above = parent_ ? parent_->path() : "";
  return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

bool Clip::onStage() const { return parent_ ? parent_->onStage() : this == &stage_.root(); }

bool Clip::shown() const { return visible_ && (parent_ ? parent_->shown() : onStage()); }

Clip* Clip::childNamed(std::string_view name) const {
  if (children_.size() > kFewChildren && !name.empty()) {
    if (!names_) names_ = std::make_unique<Names>();
    if (!names_->known) {
      names_->clips.clear();
      names_->collect(*this);
      names_->known = true;
    }
    const auto found = names_->clips.find(name);
    return found == names_->clips.end() ? nullptr : found->second;
  }
  // These two passes must find the same clip as `Names::collect`, or the answer would change once
  // a clip has more than `kFewChildren` children.
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  for (const auto& child : children_) {
    if (!child->name_.empty()) continue;
    if (Clip* found = child->childNamed(name)) return found;
  }
  return nullptr;
}

// Each step resolves the part before the first dot and hands on the rest. An empty path, a leading
// dot and a trailing dot all give null.
Clip* Clip::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  Clip* child = path.empty() || dot == 0 ? nullptr : childNamed(path.substr(0, dot));
  return child && dot != std::string_view::npos ? child->find(path.substr(dot + 1)) : child;
}

Clip& Clip::operator[](std::string_view path) const {
  if (Clip* found = find(path)) return *found;
  throw ArtError("the art has no \"" + std::string(path) + "\" in \"" + this->path() + "\" on frame " +
                 std::to_string(frame_));
}

Clip& Clip::numbered(std::string_view stem, int number) const {
  return (*this)[std::string(stem) + std::to_string(number)];
}

Clip& Clip::add(const std::string& reference, std::string name) {
  return adopt(std::make_shared<Clip>(stage_, this, stage_.art().symbol(reference), nullptr, std::move(name)));
}

Clip& Clip::add(const Placement& placement, std::string name) {
  return adopt(std::make_shared<Clip>(stage_, this, placement.symbol.get(), &placement, std::move(name)));
}

Clip& Clip::adopt(const std::shared_ptr<Clip>& child) {
  children_.push_back(child);
  childrenChanged();
  markChanged();
  // Comes last, so that whatever starts in the child already finds it among its parent's children.
  child->begin();
  return *child;
}

void Clip::remove() {
  if (!parent_) return;
  // Erasing it from the parent may drop the last other owner, so the clip is held here and handed
  // to the stage's retired list, which keeps references to it good for a while. The parent pointer
  // is cleared only after the parent has been told.
  const auto self = shared_from_this();
  stage_.retired_.push_back(self);
  std::erase(parent_->children_, self);
  parent_->childrenChanged();
  parent_->markChanged();
  parent_ = nullptr;
}

void Clip::bringToFront() {
  Clip* const self[] = {this};
  if (parent_) parent_->restack(self);
}

// `front` marks where the clips already placed begin. With A B C D from back to front, asking for
// B, D moves B to the end, giving A C D B, then finds D already next to it and only steps past.
// Clips that are not children, or are repeated, are skipped.
void Clip::restack(std::span<Clip* const> frontToBack) {
  auto front = children_.end();
  for (const Clip* clip : frontToBack) {
    if (front != children_.begin() && (front - 1)->get() == clip) {
      --front;
      continue;
    }
    const auto at = std::find_if(children_.begin(), front, [&](const auto& child) { return child.get() == clip; });
    if (at == front) continue;
    std::rotate(at, at + 1, front--);
    childrenChanged(false);
    markChanged();
  }
}

void Clip::setPosition(double x, double y) {
  placing_.x = x;
  placing_.y = y;
  // Only the offset is replaced, so the scale, rotation and shear are not worked out again.
  change(matrix_, {matrix_.a, matrix_.b, matrix_.c, matrix_.d, x, y});
}

void Clip::setScale(double x, double y) {
  setPlacing({placing_.x, placing_.y, placing_.rotation, x, y, placing_.shear});
}

void Clip::setRotation(double degrees) {
  setPlacing({placing_.x, placing_.y, degrees, placing_.scaleX, placing_.scaleY, placing_.shear});
}

void Clip::setPlacing(const Placing& placing) {
  if (placing == placing_) return;
  // Stored even when the resulting matrix is the same, so the values read back are those that were
  // set; only a different matrix counts as a change.
  placing_ = placing;
  change(matrix_, placing.matrix());
}

void Clip::setMatrix(const Matrix& matrix) {
  // Setting the same matrix again keeps the placing as it was written, rather than one derived
  // from the matrix.
  if (matrix != matrix_) placing_ = Placing::of(matrix);
  change(matrix_, matrix);
}

void Clip::setAlpha(double alpha) { change(alpha_, heldToUnit(alpha)); }

void Clip::setTint(Rgb colour, double strength) { change(tint_, Tint::towards(colour, heldToUnit(strength))); }

const TextField& Clip::field() const {
  if (!field_) throw ArtError('"' + path() + "\" is not a text");
  return *field_;
}

TextField& Clip::editField() {
  // Writes through the returned reference cannot be noticed, so the call itself counts as the
  // change.
  markChanged();
  return const_cast<TextField&>(field());
}

const std::string& Clip::text() const { return field().text; }

void Clip::setText(std::string text) {
  if (text == field().text) return;
  TextField& changed = editField();
  changed.text = std::move(text);
  // The old place may lie beyond the new text, so a caret goes to its end.
  if (changed.caret) changed.caret = changed.text.size();
}

void Clip::onTick(Handler handler) {
  handlers().tick = std::move(handler);
  stage_.keepTicking(*this);
}

const std::shared_ptr<const Picture>& Clip::picture() const {
  if (!symbol_.items) return symbol_.picture;
  if (!itemKnown_) item_ = stage_.art().item(*symbol_.items, frame_);
  // A separate flag, because null is a valid answer that should not be asked for again. It is set
  // after the lookup, so one that throws is repeated.
  itemKnown_ = true;
  return item_;
}

// Only a clip made from a placement can have a mask, and the mask is sought by name among direct
// siblings, not inside nameless ones.
const Clip* Clip::mask() const {
  if (!parent_ || !placement_ || placement_->mask.empty()) return nullptr;
  for (const auto& sibling : parent_->children_) {
    if (sibling->name_ == placement_->mask) return sibling.get();
  }
  return nullptr;
}

void Clip::markChanged() {
  for (Clip* clip = this; clip; clip = clip->parent_) ++clip->revision_;
}

Clip::OwnHandlers& Clip::handlers() {
  if (!handlers_) handlers_ = std::make_unique<OwnHandlers>();
  return *handlers_;
}

}  // namespace dollvane::display
