#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dollvane {

/// Between the fields of a record.
inline constexpr std::string_view kBar = "|";
/// Between the records of a bundle.
inline constexpr std::string_view kBrokenBar = "¦";
/// Between the version and the two texts of the stored feed.
inline constexpr std::string_view kFeedSeparator = "|¦|";

/// The pieces between the separators, empty ones too: always one more than there are separators. They point into
/// `text`.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
/// The runs of characters between blanks. They point into `text`.
std::vector<std::string_view> words(std::string_view text);
std::string_view trimmed(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// How often `part` occurs in `text`, without overlaps.
int getMatchCount(std::string_view text, std::string_view part);

/// Texts are UTF-8, but their length limits count 16-bit units, so an emoji counts twice.
int utf16Length(std::string_view text);

}  // namespace dollvane
