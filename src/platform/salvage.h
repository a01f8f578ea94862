#pragma once

#include <map>
#include <string>

namespace dollvane::platform {

/// Every entry of a store file, which may be damaged anywhere, that can still be read and matches its sum. A page
/// that cannot be read costs the entries on it and no others. The file and its log are only read.
std::map<std::string, std::string> salvage(const std::string& file);

}  // namespace dollvane::platform
