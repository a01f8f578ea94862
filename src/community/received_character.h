#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dollvane::community {

/// A character record from outside: a download, the feed or another player's offline code. Its six texts come out as
/// the entry dialog would have stored them had they been typed, so that no name holds what typing could not put there.
/// Nothing when the text is no record that the game could have written: other than 1,037 fields, a broken bar, a
/// number field that is no whole number, a colour of anything but up to six hexadecimal digits, or a text that the
/// dialog would refuse.
std::optional<std::string> receivedCharacter(std::string_view code);

}  // namespace dollvane::community
