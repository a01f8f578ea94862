#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "display/art/context.h"
#include "display/art/document.h"
#include "display/symbol.h"

namespace dollvane::display {

/// The clips read so far. A clip that is placed again, with the same style, slots, timeline and viewport around it,
/// is the same clip, and is shared rather than read again: a doll drawn in twenty places is read once.
class ClipMemo {
 public:
  /// Without `sharing`, every clip is read anew, which must look the same.
  explicit ClipMemo(bool sharing = true) : sharing_(sharing) {}

  std::shared_ptr<const Symbol> read(const Element& element, const Context& context);
  /// How many times a clip was shared rather than read again.
  std::uint64_t hits() const { return hits_; }

 private:
  struct Reading {
    Context context;
    bool numbered;  ///< It may number a name or a text, so only the same copy of a `data-repeat` can share it.
    std::weak_ptr<const Symbol> symbol;
  };
  /// Whether a name or a text in the element, or in what it uses, has a "#" to number, or is a text that a slot fills.
  bool mayNumber(const Element& element);

  bool sharing_;
  std::uint64_t hits_ = 0;
  std::unordered_map<const void*, std::vector<Reading>> readings_;
  std::unordered_map<const void*, bool> numbering_;
};

/// The symbol that an element describes. The clips inside it are read when they are first placed, and shared through
/// `memo` if there is one, which must then outlive the symbol and the document.
Symbol readSymbol(const Element& element, ClipMemo* memo = nullptr);

/// An element that holds no clips and no text, as one picture.
Picture readPicture(const Element& element);

}  // namespace dollvane::display
