#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace dollvane::platform {

struct SalvagedEntry {
  /// A key is written again under a row id at least as high as its last one, and a copy of a store keeps the row
  /// ids, so of two rows of a key in a store and its copy, the higher one is the newer.
  std::int64_t rowId = 0;
  std::string value;
};

/// Every entry of a store file, which may be damaged anywhere or cut short, that lies whole on the pages that remain
/// and matches its sum. A page that cannot be read costs the entries on it and no others. The file and its log are
/// only read; a path that is not a file gives nothing.
std::map<std::string, SalvagedEntry> salvage(const std::string& file);

}  // namespace dollvane::platform
