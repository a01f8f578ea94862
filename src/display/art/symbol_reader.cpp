/*
 * Turns an element of the art into a Symbol: its own picture, its text or items, and the
 * placements of the clips inside it. readSymbol gathers the style of the surrounding elements and
 * calls readClip, which merges a chain of uses into one symbol and lets Content sort the rest into
 * runs of shapes and child clips. A child clip is not read on the spot: its placement holds a
 * callback with the element and its Context. That callback goes through ClipMemo when there is
 * one, so that clips with equal surroundings can share a symbol.
 */
#include "display/art/symbol_reader.h"

#include <algorithm>
#include <utility>

#include "display/art/context.h"
#include "display/art/outline.h"
#include "display/art/scanner.h"
#include "display/art/text_reader.h"
#include "display/art/timing.h"
#include "display/art_error.h"

namespace dollvane::display {
namespace {

/// These say where and when an element's parent holds it.
constexpr const char* kPlacingAttributes[] = {"data-on", "data-keys", "data-mask", "data-repeat"};
// Any of these on an element makes it a clip of its own, with a placement in its parent.
constexpr std::string_view kOtherClipAttributes[] = {"data-name",   "data-frames",   "data-labels", "data-play",
                                                     "data-script", "data-touch",    "data-items",  "data-layer",
                                                     "data-layers", "data-fallback", "data-piece",  "data-place"};
// These are accepted but do not turn an element into a clip. A new data- attribute has to join one
// of the three lists, or checkAttributes refuses it.
constexpr std::string_view kPlainAttributes[] = {"data-slot",   "data-width", "data-height",
                                                 "data-valign", "data-input", "data-phrase"};

template <class Names>
bool among(const Names& names, std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

void checkAttributes(const Element& element) {
  for (const pugi::xml_attribute attribute : element.node().attributes()) {
    const std::string_view name = attribute.name();
    const bool known = name.starts_with("data-set-") || among(kPlainAttributes, name) ||
                       among(kPlacingAttributes, name) || among(kOtherClipAttributes, name);
    if (name.starts_with("data-") && !known) element.fail("unknown attribute " + std::string(name));
  }
}

// Text counts as a clip even without attributes, so it ends a run of shapes.
bool isClip(const Element& element) {
  for (const pugi::xml_attribute attribute : element.node().attributes()) {
    if (among(kPlacingAttributes, attribute.name()) || among(kOtherClipAttributes, attribute.name())) return true;
  }
  return element.tag() == "text";
}

bool placesItself(const Element& element) {
  return std::any_of(std::begin(kPlacingAttributes), std::end(kPlacingAttributes),
                     [&](const char* name) { return element.has(name); });
}

Placement placementOf(Symbol symbol, std::string name = "") {
  return {.name = std::move(name), .symbol = LazySymbol(std::move(symbol))};
}

Symbol readClip(const Element& element, const Context& outer);

/// Gathers a symbol's content. Each run of plain shapes between two clips becomes one picture.
class Content {
 public:
  explicit Content(Symbol& symbol) : symbol_(symbol) {}

  void add(const Element& element, const Context& outer) {
    if (isClip(element)) return addClip(element, outer);
    checkAttributes(element);
    const Context context = outer.inside(element);
    // A hidden element that is not a clip is dropped here with everything inside it, clips
    // included.
    if (!context.style.visible) return;
    if (context.style.opacity == 1) return addInside(element, context);

    // The content is gathered apart so that it fades as a whole. Fading each shape by itself would
    // let overlapping ones show through each other.
    Symbol faded{.alpha = context.style.opacity};
    Content content(faded);
    content.addInside(element, context);
    content.finish();
    // Clips cannot go into a picture, so a faded group that holds any becomes a child symbol.
    // Without clips it stays a shape in the current run.
    if (!faded.children.empty()) return place(placementOf(std::move(faded)));
    if (faded.picture) run_.add(fadedShape(faded.picture, faded.alpha));
  }

  /// Adds what the element itself draws or holds; `context` is the one inside it.
  void addInside(const Element& element, const Context& context) {
    if (auto shape = context.shapeOf(element)) return run_.add(std::move(*shape));
    if (element.tag() == "use") {
      const auto [target, inner] = context.follow(element);
      // Goes through add, not addInside, because the target may itself be a clip, hidden or faded.
      return add(target, inner);
    }
    for (const Element& child : contentOf(element)) add(child, context);
  }

  // Closes the current run and must be called once more after the last element, or the shapes
  // since the last clip are lost.
  void finish() {
    if (run_.shapes().empty()) return;
    auto picture = std::make_shared<const Picture>(std::exchange(run_, {}));
    // Only a run ahead of all children can be the symbol's own picture. For a shape, a clip and
    // another shape, the first shape becomes the picture and the children are the clip and a
    // placement of the last shape.
    if (symbol_.children.empty() && !symbol_.items) {
      symbol_.picture = std::move(picture);
    } else {
      symbol_.children.push_back(placementOf({.picture = std::move(picture)}));
    }
  }

 private:
  static Shape fadedShape(const std::shared_ptr<const Picture>& picture, double opacity) {
    Shape shape = picture->shapes().front();
    // The opacity can go straight into the paint only if there is one shape with either a fill or
    // a stroke: an alpha of 0.8 at opacity 0.5 becomes 0.4. With both, the fill would show through
    // the faded stroke, so the shape is kept as a group.
    if (picture->shapes().size() > 1 || shape.fill.has_value() == shape.stroke.has_value()) {
      return {.group = picture, .groupOpacity = opacity};
    }
    (shape.fill ? shape.fill : shape.stroke)->alpha *= opacity;
    return shape;
  }

  void place(Placement placement) {
    // The shapes before the clip must be stored ahead of it to keep the drawing order.
    finish();
    symbol_.children.push_back(std::move(placement));
  }

  // The context is taken by value, as each copy gets its own number and matrix.
  void addClip(const Element& element, Context context) {
    if ((element.has("data-on") || element.has("data-keys")) && !context.timeline) {
      element.fail("data-on and data-keys need an element with data-frames around them");
    }
    if (!element.has("data-repeat")) return addCopy(element, context);

    Scanner in(element, element["data-repeat"]);
    const int count = in.wholeNumber(), columns = std::max(1, in.wholeNumber());
    // Braces make the two reads happen from left to right, x before y.
    const Point step{in.number(), in.number()};
    const Matrix first = context.matrix;
    for (int i = 0; i < count; ++i) {
      context.copy = i + 1;
      // Fills the grid row by row. With 3 columns and a step of 20 by 30, the fifth copy has i =
      // 4, which is column 1 and row 1, and moves by (20, 30). A count of zero or less places
      // nothing.
      context.matrix = first * Matrix::translation(i % columns * step.x, i / columns * step.y);
      addCopy(element, context);
    }
  }

  void addCopy(const Element& element, const Context& context) {
    Placement placement{
        .name = context.numbered(element["data-name"]),
        .matrix = context.matrix * transformOf(element, context),
        .on = context.timeline ? readFrameSet(element, *context.timeline) : FrameSet{},
        .tween = context.timeline ? readTween(element, *context.timeline) : Tween{},
        .mask = std::string(element["data-mask"]),
        .symbol = LazySymbol([element, context] {
          // The lambda owns copies of the element and the context because it can run after this
          // method has returned. The memo is a plain pointer and has to outlive the symbols that
          // may still call it.
          return context.memo ? context.memo->read(element, context)
                              : std::make_shared<const Symbol>(readClip(element, context));
        }),
    };
    if (!context.stencil) return place(std::move(placement));
    // The stencil belongs to the surroundings, so it sits on a wrapper around the placement, where
    // the clip's own matrix and tween do not move it. The named placement is then one level
    // deeper.
    place(placementOf({.stencil = context.stencil, .children = {std::move(placement)}}));
  }

  static Matrix transformOf(const Element& element, const Context& context) {
    const Matrix transform = readTransform(element, element["transform"]);
    // On other elements x and y are part of the shape and not a shift of the whole.
    if (element.tag() != "use" && element.tag() != "text") return transform;
    return transform * Matrix::translation(readLength(element, element["x"], context.viewport.x),
                                           readLength(element, element["y"], context.viewport.y));
  }

  Symbol& symbol_;
  Picture run_;
};

/// The attributes of a clip, which may stand on a `use` or on what it uses. The outermost wins.
struct Chain {
  // Ordered from the outermost use to the element finally used, which is what lets the first match
  // win.
  std::vector<Element> elements;

  // The pointer is into `elements` and holds only until another element is added.
  const Element* holderOf(const char* attribute) const {
    const auto found = std::find_if(elements.begin(), elements.end(), [&](const auto& e) { return e.has(attribute); });
    return found == elements.end() ? nullptr : &*found;
  }
  std::string operator[](const char* attribute) const {
    return holderOf(attribute) ? std::string((*holderOf(attribute))[attribute]) : "";
  }
};

// Each name in data-layers gives a child with the same source but its own layer, named after it,
// and the symbol itself then has no items. Without data-layers the symbol shows the items itself.
void readItems(Symbol& symbol, const Chain& chain, const Element& holder) {
  const int fallback = static_cast<int>(readLength(holder, chain["data-fallback"], 0));
  const ItemSource items{chain["data-items"], chain["data-piece"], chain["data-layer"], fallback};
  const Matrix place = readTransform(holder, chain["data-place"]);
  if (!place.invertible()) holder.fail("data-place squashes the pictures flat");

  // Kept in a variable because split returns views into it.
  const std::string layers = chain["data-layers"];
  for (const std::string_view layer : split(layers, ' ')) {
    Symbol child{.items = items, .pictureMatrix = place};
    child.items->layer = layer;
    symbol.children.push_back(placementOf(std::move(child), std::string(layer)));
  }
  if (!layers.empty()) return;
  symbol.items = items;
  symbol.pictureMatrix = place;
}

/// A clip that is a `use` becomes one with what it uses, so that the children of that are its own.
Symbol readClip(const Element& element, const Context& outer) {
  Symbol symbol;
  Chain chain;
  Element body = element;
  Context context = outer;
  // addCopy has already put the outer stencil around the placement, so it must not cut the content
  // again.
  context.stencil = nullptr;
  while (true) {
    checkAttributes(body);
    // Cleared so that after inside() the matrix holds this element's part alone.
    context.matrix = {};
    context = context.inside(body);
    // The first element's transform is the placement's.
    if (!chain.elements.empty()) symbol.origin = symbol.origin * context.matrix;
    context.matrix = {};
    context.stencil = nullptr;
    symbol.stencil = readStencil(body, context.viewport, {}, symbol.stencil);
    // Opacities along the chain multiply: a use at 0.5 of an element at 0.5 gives 0.25.
    symbol.alpha *= context.style.opacity;
    // Unlike a plain shape, a hidden clip is still read in full and only marked as not visible.
    symbol.visible = symbol.visible && context.style.visible;
    if (body.has("id")) symbol.kinds.emplace_back(body["id"]);
    chain.elements.push_back(body);
    // Once there is a stencil the chain ends, and what the use names is read as content inside it.
    // Merging further would add the target's transform to the origin of the symbol that carries
    // the stencil.
    if (body.tag() != "use" || symbol.stencil) break;

    const auto [target, inner] = context.follow(body);
    // A target that says where or when it is placed needs a placement of its own, so it is left
    // for addInside to reach as a child.
    if (placesItself(target)) break;
    body = target;
    context = inner;
  }

  symbol.touchable = chain["data-touch"] != "none";
  if (const Element* holder = chain.holderOf("data-frames")) {
    // Has to be set before the content is read, because addClip and addCopy take the frames of the
    // children from the context's timeline.
    context.timeline = symbol.timeline = std::make_shared<Timeline>(readTimeline(*holder));
  }
  if (const Element* holder = chain.holderOf("data-items")) readItems(symbol, chain, *holder);

  if (body.tag() == "text") {
    symbol.text = std::make_shared<TextStyle>(readTextStyle(body, context));
    // The x and y of the first element are already in its placement, through transformOf. Those of
    // a text reached through a use are not, so they go into the origin.
    if (chain.elements.size() > 1) {
      symbol.origin = symbol.origin * Matrix::translation(readLength(body, body["x"], context.viewport.x),
                                                          readLength(body, body["y"], context.viewport.y));
    }
    return symbol;
  }
  Content content(symbol);
  // The body may be a clip, and add would then place it as a child of its own symbol.
  content.addInside(body, context);
  content.finish();
  return symbol;
}

bool hasHash(std::string_view text) { return text.find('#') != text.npos; }

/// What the uses around an element fill its slots with: for each slot, the value of the outermost use that sets it,
/// and the file that the value is read in.
struct SlotFilling {
  std::string_view attribute;
  std::string_view value;
  const void* file;
  auto operator<=>(const SlotFilling&) const = default;
};

std::vector<SlotFilling> slotsFilledBy(const std::vector<Element>& uses) {
  std::vector<SlotFilling> slots;
  for (const Element& use : uses) {
    for (const pugi::xml_attribute attribute : use.node().attributes()) {
      const std::string_view name = attribute.name();
      // If an outer use sets data-set-title to "A" and an inner one to "B", only "A" is kept.
      const bool taken =
          std::any_of(slots.begin(), slots.end(), [&](const auto& slot) { return slot.attribute == name; });
      if (name.starts_with("data-set-") && !taken) {
        slots.push_back({name, attribute.value(), use.node().root().internal_object()});
      }
    }
  }
  // Sorted so that the order in which the attributes are written makes no difference.
  std::sort(slots.begin(), slots.end());
  return slots;
}

// Different uses count as the same if they fill the slots alike, so two buttons with equal labels
// can share a clip.
bool sameUses(const std::vector<Element>& before, const std::vector<Element>& now) {
  const auto same = [](const Element& a, const Element& b) { return a.node() == b.node(); };
  return std::equal(before.begin(), before.end(), now.begin(), now.end(), same) ||
         slotsFilledBy(before) == slotsFilledBy(now);
}

// Compared by content as well, since each reading of a clip makes a new Timeline.
bool sameTimeline(const std::shared_ptr<const Timeline>& before, const std::shared_ptr<const Timeline>& now) {
  return before == now || (before && now && *before == *now);
}

/// Whether a clip read in `before` would be read the same in `now`: everything that a clip takes from around it.
bool sameSurroundings(const Context& before, const Context& now, bool numbered) {
  // Every field is named, so that one added to the context does not compile until it is weighed here. A clip is read
  // from its own origin with no stencil around it, whatever the matrix and the stencil outside; the memo is where it is
  // kept.
  [[maybe_unused]] const auto& [style, matrix, stencil, viewport, timeline, uses, copy, memo] = before;
  // The copy number matters only if something inside may show it. Otherwise all the copies of a
  // data-repeat can share one symbol.
  return style == now.style && viewport == now.viewport && sameTimeline(timeline, now.timeline) &&
         (!numbered || copy == now.copy) && sameUses(uses, now.uses);
}

}  // namespace

// Returns a symbol that is still in use if the element was read before in equal surroundings, and
// reads it otherwise. Symbols are held weakly, so the memo does not keep them alive, and a clip
// that is no longer used is read again.
std::shared_ptr<const Symbol> ClipMemo::read(const Element& element, const Context& context) {
  if (!sharing_) return std::make_shared<const Symbol>(readClip(element, context));
  // What fills a slot inside may number too.
  const auto fillsNumber = [&](const Element& use) {
    for (const pugi::xml_attribute attribute : use.node().attributes()) {
      const std::string_view name = attribute.name(), value = attribute.value();
      if (!name.starts_with("data-set-") || !hasHash(value)) continue;
      // "Page #" is a text with a number to fill in, while "#icon" or a value with ".svg" names an
      // element, which is searched for numbering in turn.
      const bool reference = value.starts_with('#') || value.find(".svg") != value.npos;
      if (!reference) return true;
      // A text that only looks like a reference is numbered, if anything is.
      try {
        if (mayNumber(use.follow(value))) return true;
      } catch (const ArtError&) {
        return true;
      }
    }
    return false;
  };
  const bool numbered = mayNumber(element) || std::any_of(context.uses.begin(), context.uses.end(), fillsNumber);
  const void* const key = element.node().internal_object();
  std::vector<Reading>& readings = readings_[key];
  // Sweeping out the expired readings first means that the lock below finds a living symbol.
  std::erase_if(readings, [](const Reading& reading) { return reading.symbol.expired(); });
  for (const Reading& reading : readings) {
    if (!sameSurroundings(reading.context, context, numbered)) continue;
    ++hits_;
    return reading.symbol.lock();
  }
  auto symbol = std::make_shared<const Symbol>(readClip(element, context));
  // The list is looked up again, so nothing depends on the reference from before readClip.
  readings_[key].push_back({context, numbered, symbol});
  return symbol;
}

// Tells whether the copy number may show anywhere in the element or in what it uses, and remembers
// the answer for each node. A wrong true only costs sharing, but a wrong false would give one copy
// the names of another.
bool ClipMemo::mayNumber(const Element& element) {
  const pugi::xml_node node = element.node();
  // The entry goes in as true before the search, which also stops the recursion when uses form a
  // circle.
  const auto [known, added] = numbering_.try_emplace(node.internal_object(), true);
  if (!added) return known->second;
  // Until it is known, a use that leads back here counts as numbering, which is the safe side.
  const auto numbers = [&] {
    if (hasHash(element["data-name"])) return true;
    // A text that a slot fills takes its words from a use around it, which may have a "#".
    if (element.tag() == "text" && (element.has("data-slot") || hasHash(node.child_value()))) return true;
    if (element.tag() == "use") {
      const std::string_view href = element.href();
      if (!href.empty() && mayNumber(element.follow(href))) return true;
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element && mayNumber(element.sibling(child))) return true;
    }
    return false;
  }();
  // Written through a new lookup, because the recursive calls above may have added entries since
  // `known` was obtained.
  return numbering_[node.internal_object()] = numbers;
}

Symbol readSymbol(const Element& element, ClipMemo* memo) {
  // An element that is asked for by itself still has the paint of those around it in its file.
  std::vector<Element> around;
  // Walks up to the root and inserts at the front, so the list runs from the outermost element
  // inwards, the order in which styles are laid over each other.
  for (auto node = element.node().parent(); node.type() == pugi::node_element; node = node.parent()) {
    around.insert(around.begin(), element.sibling(node));
  }
  Context context{.memo = memo};
  // Only the style is taken from the ancestors. Their transforms and stencils do not apply to an
  // element asked for by itself.
  for (const Element& ancestor : around) context.style = context.style.under(ancestor);
  return readClip(element, context);
}

Picture readPicture(const Element& element) {
  const Symbol symbol = readSymbol(element);
  // Plain shapes alone form a single run, which finish stores as the symbol's picture, so a child
  // here means that something else was inside. An element that draws nothing gives an empty
  // picture.
  if (!symbol.children.empty()) element.fail("a numbered picture cannot hold clips or text");
  return symbol.picture ? *symbol.picture : Picture{};
}

}  // namespace dollvane::display
