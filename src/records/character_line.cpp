/*
 * Applies one line of a character or pose file, a key and its value, to a character. The key is
 * resolved to one or more entries of the field table, the value is checked against what each field
 * allows, and only then is it stored. Two kinds of line go their own way: `reset`, and `STEMcol`
 * with a list of colours. The fields touched are returned, so that a caller can refuse those that
 * do not belong in its file. When a line throws, fields set before the mistake keep their new
 * values, so the character should be discarded.
 */
#include "records/character_line.h"

#include <map>
#include <stdexcept>

#include "state/groups/limits.h"
#include "state/groups/records.h"
#include "state/numbers.h"
#include "state/text.h"

namespace dollvane::records {
namespace {

using Fields = std::vector<const CharacterField*>;

struct Range {
  int least;
  int most;
};

/// What the editor allows: the values of a number, or the length of a text.
Range rangeOf(const CharacterField& field) {
  // Default-constructed, so the bounds are the initial limits and not those of a running game. The
  // table below is built from them once, at the first call.
  const LimitFields limits;
  static const std::map<std::string_view, Range> kSettings = {
      {"namex", {1, 20}},
      {"creatorx", {1, 20}},
      {"birthdayx", {1, 8}},
      {"agex", {1, 8}},
      {"pronounsx", {1, 20}},
      {"profilex", {1, 200}},
      {"iconx", {1, 31}},
      {"heightxx", {1, limits.maxheight}},
      {"heightyx", {1, limits.maxheight}},
      {"blinkanix", {0, limits.maxblinkani}},
      {"fhairanix", {0, limits.maxfhairani}},
      {"bhairanix", {0, limits.maxbhairani}},
      {"capetailanix", {0, limits.maxcapetailani}},
      {"wingsanix", {0, limits.maxwingsani}},
      {"skindisplayx", {0, limits.maxskindisplay}},
      {"facelayerx", {1, limits.maxfacelayer}},
      {"handlayerx", {1, limits.maxhandlayer}},
      {"feetlayerx", {1, limits.maxfeetlayer}},
      {"poselayerx", {1, limits.maxposelayer}},
      {"posex", {1, kOwnPoseCount}},
  };
  // A field without a part is a general setting; one that the table does not list gets the range
  // of an opacity.
  if (!field.part) return kSettings.contains(field.name) ? kSettings.at(field.name) : Range{0, kOpaque};
  switch (field.attribute) {
    case Attribute::x: return {0, 999};
    case Attribute::xpos:
    case Attribute::ypos: return {-1000, 1000};
    case Attribute::rot: return {0, 360};
    case Attribute::xscale:
    case Attribute::yscale: return {-40, 40};
    case Attribute::skewx:
    case Attribute::skewy: return {-30, 30};
    default: return {0, kOpaque};
  }
}

void setField(Character& character, const CharacterField& field, std::string_view value) {
  const auto refuse = [&](const std::string& wanted) {
    throw std::invalid_argument(field.name + " takes " + wanted + ", not \"" + std::string(value) + "\"");
  };
  const auto [least, most] = rangeOf(field);
  const std::string range = std::to_string(least) + " to " + std::to_string(most);

  switch (field.kind) {
    case CharacterField::Kind::number: {
      const int number = toWhole(value);
      // Turning the number back into text refuses every spelling but the plain one, such as "07"
      // or "+7".
      if (std::to_string(number) != value || number < least || number > most) refuse("a whole number from " + range);
      field.number(character) = number;
      return;
    }
    case CharacterField::Kind::colour:
      // The range plays no part for colours. Fewer than six digits pass, so "FF" is accepted, but
      // "ff" is not.
      if (value.empty() || value.size() > 6 || value.find_first_not_of("0123456789ABCDEF") != value.npos) {
        refuse("up to six hexadecimal digits in capitals");
      }
      break;
    case CharacterField::Kind::text:
      if (utf16Length(value) < least || utf16Length(value) > most) refuse(range + " characters");
      if (value.find_first_of("|\"") != value.npos || value.find(kBrokenBar) != value.npos) {
        refuse("no bars and no double quotes");
      }
      break;
  }
  // Colours and texts both end here; numbers have returned above.
  field.text(character) = value;
}

/// The parts that a stem stands for: one part, both twins, or a group.
std::vector<PartId> partsNamed(std::string_view stem) {
  using enum PartId;
  // An exact part name wins. Otherwise "1" is appended, and a part found that way counts only if
  // it has a twin; groups come last. An unknown stem gives an empty list, which callers must treat
  // as an error.
  if (const auto part = findPart(stem)) return {*part};
  if (const auto left = findPart(std::string(stem) + "1"); left && partInfo(*left).twin) {
    return {*left, *partInfo(*left).twin};
  }
  std::span<const PartInfo> group;
  if (stem == "hand") group = partsFrom(hand1, hand2);
  if (stem == "hair") group = partsFrom(rearhair, ponytail2);
  if (stem == "hairlight") group = partsFrom(hairlight1, hairlight2);
  if (stem == "every") group = partTable();
  std::vector<PartId> parts;
  for (const PartInfo& part : group) parts.push_back(part.id);
  return parts;
}

Fields fieldsOf(std::string_view stem, Attribute attribute) {
  Fields fields;
  for (const PartId part : partsNamed(stem)) {
    // Parts of a group that lack the attribute are passed over, so one line can address a mixed
    // group. The result is empty only if none has it.
    if (const CharacterField* field = findCharacterField(part, attribute)) fields.push_back(field);
  }
  return fields;
}

/// The fields that a key with one value stands for.
Fields fieldsNamed(std::string_view key) {
  // The full name comes first, then the name with an "x" added, so "age" reaches `agex`.
  for (const std::string& name : {std::string(key), std::string(key) + "x"}) {
    if (const CharacterField* field = findCharacterField(name)) return {field};
  }
  for (int index = 0; index <= static_cast<int>(Attribute::colx5); ++index) {
    const std::string_view suffix = suffixOf(Attribute{index});
    if (!key.ends_with(suffix)) continue;
    Fields fields = fieldsOf(key.substr(0, key.size() - suffix.size()), Attribute{index});
    // A key may happen to end in a suffix while the rest names no part, so the search goes on with
    // the other suffixes. A bare stem finally means the part's `x` attribute.
    if (!fields.empty()) return fields;
  }
  return fieldsOf(key, Attribute::x);
}

/// The fields that take colour `number` of a line `STEMcol`.
Fields colourFields(std::string_view stem, int number) {
  const auto named = [](auto... names) { return Fields{findCharacterField(names)...}; };
  // Skin colours spread to the ears and nose, whose own colour numbers differ: skin colour 3 is
  // colour 4 of the ears and 2 of the nose. The names must exist in the field table, as the
  // pointers are used without a null test.
  if (stem == "skin" && number == 1) return named("skincolx1", "ear1colx1", "ear2colx1");
  if (stem == "skin" && number == 2) return named("skincolx2", "ear1colx2", "ear2colx2", "nosecolx1");
  if (stem == "skin" && number == 3) return named("skincolx3", "ear1colx4", "ear2colx4", "nosecolx2");
  if (number > colourNumber(Attribute::colx5)) return {};
  // Relies on the colour attributes following one another: number 3 is `colx1` plus 2. The test
  // above keeps the cast from running past `colx5`.
  return fieldsOf(stem, Attribute{static_cast<int>(Attribute::colx1) + number - 1});
}

Fields applyColours(Character& character, std::string_view stem, std::string_view colours) {
  Fields set;
  int number = 0;
  for (const std::string_view colour : words(colours)) {
    const Fields fields = colourFields(stem, ++number);
    if (fields.empty()) throw std::invalid_argument(std::string(stem) + " has no colour " + std::to_string(number));
    // A dash keeps the colour as it is but still uses up its number: "FF0000 - 00FF00" sets
    // colours 1 and 3. It is refused like any other where the stem has no such colour.
    if (colour == "-") continue;
    for (const CharacterField* field : fields) setField(character, *field, colour);
    set.insert(set.end(), fields.begin(), fields.end());
  }
  return set;
}

/// Puts the worn parts among those named where the adjust page's reset would. The pose stays.
Fields resetPlacement(Character& character, std::string_view stem) {
  Fields set;
  for (const PartId id : partsNamed(stem)) {
    const PartInfo& part = partInfo(id);
    // Hands are left out along with parts that are not worn or cannot be placed, so "reset hand"
    // always throws.
    if (!part.hasItem() || !part.hasPlacement() || part.family == Family::hand) continue;
    character[id].place(part.defaults);
    // One field stands for the part's whole placement, enough for a caller to judge whether the
    // line was allowed.
    set.push_back(findCharacterField(id, Attribute::xpos));
  }
  if (set.empty()) throw std::invalid_argument(std::string(stem) + " has no placement to reset");
  return set;
}

}  // namespace

Fields applyLine(Character& character, std::string_view key, std::string_view value) {
  if (value.empty()) throw std::invalid_argument(std::string(key) + " needs a value");
  if (key == "reset") return resetPlacement(character, value);
  const Fields fields = fieldsNamed(key);
  // Tried only after the plain lookup fails, so a field whose own name ends in "col" would win.
  // "skincol" is cut to the stem "skin".
  if (fields.empty() && key.ends_with("col")) return applyColours(character, key.substr(0, key.size() - 3), value);
  if (fields.empty()) throw std::invalid_argument("there is no field " + std::string(key));
  for (const CharacterField* field : fields) setField(character, *field, value);
  return fields;
}

}  // namespace dollvane::records
