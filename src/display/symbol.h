#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/picture.h"
#include "display/text_field.h"
#include "display/timeline.h"

namespace dollvane::display {

struct Symbol;

/// A symbol that is read from its file when it is first shown.
class LazySymbol {
 public:
  LazySymbol() = default;
  /// `read` may give a symbol that other placements share.
  explicit LazySymbol(std::function<std::shared_ptr<const Symbol>()> read) : read_(std::move(read)) {}
  explicit LazySymbol(Symbol symbol);

  const Symbol& get() const;

 private:
  std::function<std::shared_ptr<const Symbol>()> read_;
  mutable std::shared_ptr<const Symbol> symbol_;
};

/// Where and when a symbol holds another.
struct Placement {
  std::string name;
  Matrix matrix;
  FrameSet on;
  Tween tween;
  std::string mask;  ///< The name of a sibling.
  LazySymbol symbol;
};

/// A folder of numbered pictures, shown one to a frame.
struct ItemSource {
  std::string folder;
  std::string piece;
  std::string layer;
  int fallback = 0;
};

/// What an art file says of a kind of clip. Clips are its living copies.
struct Symbol {
  std::vector<std::string> kinds;
  Matrix origin;  ///< Applies inside the placement's matrix.
  double alpha = 1;
  bool visible = true;
  bool touchable = true;
  std::shared_ptr<const Stencil> stencil;
  std::shared_ptr<const Timeline> timeline;

  /// One of these three lies beneath the children.
  std::shared_ptr<const Picture> picture;
  std::optional<ItemSource> items;
  std::shared_ptr<const TextStyle> text;
  Matrix pictureMatrix;

  std::vector<Placement> children;

  /// Whether the frame of the timeline around a copy changes anything in it: its phrase, or a child that comes, goes,
  /// moves or fades with the frames, or that holds such a child without a timeline of its own. Asked only of a symbol
  /// that has copies, whose children on every frame are therefore read.
  bool followsFrames() const;

  mutable std::optional<bool> followsFrames_;  ///< Known once asked.
};

inline LazySymbol::LazySymbol(Symbol symbol) : symbol_(std::make_shared<Symbol>(std::move(symbol))) {}

inline const Symbol& LazySymbol::get() const {
  if (!symbol_) symbol_ = read_();
  return *symbol_;
}

}  // namespace dollvane::display
