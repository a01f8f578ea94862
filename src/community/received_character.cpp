/*
 * Rebuilds a record from outside piece by piece, so that what comes out has passed the check for
 * its field. The whole is tested first; then the field table decides whether a piece goes through
 * the entry dialog's rules or is only checked and copied. The first piece that fails ends the
 * work, so no partial record is returned.
 */
#include "community/received_character.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

#include "records/character_record.h"
#include "shell/text_entry.h"
#include "state/character_fields.h"
#include "state/text.h"

namespace dollvane::community {
namespace {

/// The entries through which the six texts of a record are typed, in their order.
constexpr std::array kTextEntries = {TextEntryPurpose::characterName, TextEntryPurpose::creatorName,
                                     TextEntryPurpose::birthday,      TextEntryPurpose::age,
                                     TextEntryPurpose::pronouns,      TextEntryPurpose::profile};

constexpr std::size_t kColourDigits = 6;

// An empty text or a value too large for int is an error. The test of `stop` refuses leftovers:
// "12a" reads 12 but stops before the end.
bool isWholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && stop == end;
}

// Only the greatest length is limited, so an empty piece passes.
bool isColour(std::string_view text) {
  return text.size() <= kColourDigits &&
         std::ranges::all_of(text, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); });
}

}  // namespace

std::optional<std::string> receivedCharacter(std::string_view code) {
  if (!records::isWholeCharacter(code)) return std::nullopt;
  const std::vector<std::string_view> pieces = split(code, kBar);
  std::string record;
  // Counts the text fields alone, as the index into kTextEntries.
  std::size_t text = 0;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    if (index > 0) record += kBar;
    switch (characterFields()[index].kind) {
      case CharacterField::Kind::text: {
        const std::optional<std::string> entered = shell::enteredText(kTextEntries[text++], pieces[index]);
        if (!entered) return std::nullopt;
        record += *entered;
        break;
      }
      case CharacterField::Kind::number:
        if (!isWholeNumber(pieces[index])) return std::nullopt;
        record += pieces[index];
        break;
      case CharacterField::Kind::colour:
        if (!isColour(pieces[index])) return std::nullopt;
        record += pieces[index];
        break;
    }
  }
  return record;
}

}  // namespace dollvane::community
