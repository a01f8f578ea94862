#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dollvane::records {

/// Calls `apply` with the first word and the rest of each line of a file in the folder `art`, but for blank lines and
/// comments. A std::invalid_argument from it is thrown on as a display::ArtError that names the file and the line.
void readLines(const std::string& art, const std::string& file,
               const std::function<void(std::string_view key, std::string_view rest)>& apply);

}  // namespace dollvane::records
