#pragma once

#include <memory>
#include <string>

#include "platform/store.h"

namespace dollvane::platform {

/// The store's file inside its folder.
inline constexpr char kStoreFile[] = "dvxsave.sqlite";

/// Opens the save store in `folder`, making both if need be, and holds it against every other game.
///
/// A sound store that holds anything is copied beside itself, into `keptCopyOf` its file, at every opening. A damaged
/// file is renamed to `dvxsave.sqlite.damaged-N`, and a new store takes its place with every key that can still be
/// read from the damaged file and, for the rest, from the kept copy; a missing file is taken from the copy alone.
/// `opening()` tells which. A store that cannot be opened, or that another game holds, throws a std::runtime_error
/// whose text is meant for the player. Keys still pending when the store is destroyed are lost, as they are in a
/// crash.
std::unique_ptr<Store> openStore(const std::string& folder);

/// The copy of the last sound store, kept beside its `file`.
std::string keptCopyOf(const std::string& file);

}  // namespace dollvane::platform
