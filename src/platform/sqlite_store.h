#pragma once

#include <memory>
#include <string>

#include "platform/store.h"

namespace dollvane::platform {

/// The store's file inside its folder.
inline constexpr char kStoreFile[] = "dvxsave.sqlite";

/// Opens the save store in `folder`, making both if need be, and holds it against every other game by the file
/// `dvxsave.lock` there.
///
/// A sound store that holds anything is copied beside itself, into `keptCopyOf` its file, at every opening, unless
/// the copy holds a key that the store lacks. A damaged file, or anything that is not a file in its place, is set
/// aside as `dvxsave.sqlite.damaged-N` (the newest three are kept), and a new store takes its place with every key
/// that still lies whole on the damaged file's pages and, for the rest, what the kept copy gives; a missing or empty
/// file is taken from the copy alone. The steps are those of file_recovery.h, so a kill at any moment loses nothing.
/// `opening()` tells what came back at every opening until `told()`. A store that cannot be opened, or that another
/// game holds, throws a std::runtime_error whose text is meant for the player. Keys still pending when the store is
/// destroyed are lost, as they are in a crash.
std::unique_ptr<Store> openStore(const std::string& folder);

/// The copy of the last sound store, kept beside its `file`.
std::string keptCopyOf(const std::string& file);

}  // namespace dollvane::platform
