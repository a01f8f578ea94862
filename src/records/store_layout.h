#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/field.h"
#include "state/game_state.h"

namespace dollvane::records {

/// Keys that are written together, numbered as in the names of their writers and in the log.
enum class StoreGroup { account, mainSlots, storageSlots, history, studio, feed };

inline constexpr StoreGroup kStoreGroups[] = {StoreGroup::account, StoreGroup::mainSlots, StoreGroup::storageSlots,
                                              StoreGroup::history, StoreGroup::studio,    StoreGroup::feed};

/// One text key of the save store: some fields, in order, joined by a separator.
struct StoreKey {
  std::string name;
  std::string_view separator;
  std::vector<Field> members;

  /// A separator inside a member, which only a text from the web can bring, is defused, or it would shift every later
  /// member at the next load.
  std::string write() const;
  /// Members that the text lacks keep their values.
  void read(std::string_view text) const;
};

/// The keys of a group, bound to the fields of `game`.
std::vector<StoreKey> storeKeys(GameFields& game, StoreGroup group);

}  // namespace dollvane::records
