#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "state/game_state.h"

namespace dollvane::editor {

/// What the editor knows about a part that has items.
struct WardrobeRow {
  PartId part;
  /// The page that shows it, to which the item picker returns.
  CustomizerPage page;
  /// The item picker's title.
  std::string_view title;
  /// What the adjust page calls it. Empty for the hands, and for a part that cannot be adjusted.
  std::string_view adjustTitle = {};
};

const WardrobeRow& wardrobeRow(PartId part);
/// The parts of a page, in the order of its slots.
std::span<const WardrobeRow> wardrobeOf(CustomizerPage page);

/// The right twin of a left part, which is given every item that the left one is.
std::optional<PartId> followerOf(PartId part);
/// Gives an item to a part and to its follower.
void wear(Character& character, PartId part, int item);

}  // namespace dollvane::editor
