#pragma once

#include <memory>
#include <string>

#include "platform/store.h"

namespace dollvane::platform {

/// The store's file inside its folder.
inline constexpr char kStoreFile[] = "dvxsave.sqlite";

/// Opens the save store in `folder`, making both if need be, and holds it against every other game.
///
/// A damaged file is renamed to `dvxsave.sqlite.damaged-N` and an empty store takes its place. A store that cannot be
/// opened, or that another game holds, throws a std::runtime_error whose text is meant for the player. Keys still
/// pending when the store is destroyed are lost, as they are in a crash.
std::unique_ptr<Store> openStore(const std::string& folder);

}  // namespace dollvane::platform
