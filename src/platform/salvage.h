#pragma once

#include <map>
#include <string>

namespace dollvane::platform {

/// Every entry of a store file, which may be damaged anywhere or cut short, that lies whole on the pages that remain
/// and matches its sum. A page that cannot be read costs the entries on it and no others. The file and its log are
/// only read; a path that is not a file gives nothing.
std::map<std::string, std::string> salvage(const std::string& file);

}  // namespace dollvane::platform
