/*
 * Builds one ordered table that holds, for every character field, its name, its kind and the way
 * to its storage. The Layout functions append the fields in record order: texts and settings,
 * shapes, colours, then what is left for the ears. characterFields() runs them once and keeps the
 * result. findCharacterField() indexes that same table by name, and number() and text() follow an
 * entry's member pointer, or its part and attribute, into whichever Character they are given.
 */
#include "state/character_fields.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace dollvane {
namespace {

using Kind = CharacterField::Kind;

struct AttributeInfo {
  std::string_view suffix;
  int Part::*member = nullptr;
};

// The rows are indexed by the enum's number, so they must stand in the order of Attribute. The
// colour rows leave `member` null, because a colour is a text in `colx` and no int of Part.
const AttributeInfo& attributeInfo(Attribute attribute) {
  static constexpr AttributeInfo kAttributes[] = {
      {"x", &Part::x},
      {"xpos", &Part::xpos},
      {"ypos", &Part::ypos},
      {"rot", &Part::rot},
      {"xscale", &Part::xscale},
      {"yscale", &Part::yscale},
      {"alpha", &Part::alpha},
      {"skewx", &Part::skewx},
      {"skewy", &Part::skewy},
      {"colx1"},
      {"colx2"},
      {"colx3"},
      {"colx4"},
      {"colx5"},
  };
  return kAttributes[static_cast<int>(attribute)];
}

/// The hair parts in the order of `hairacccolx1` to `hairacccolx8`.
constexpr PartId kAccessoryOrder[] = {PartId::rearhair,  PartId::fronthair, PartId::backhair,  PartId::ponytail1,
                                      PartId::ponytail2, PartId::sidehair1, PartId::sidehair2, PartId::ahoge};

// The plain name is stem plus suffix, such as "hat1xpos"; the branches serve the names that break
// this pattern. An accessory colour is numbered by its place in kAccessoryOrder: backhair has
// index 2 and so gives "hairacccolx3".
std::string fieldName(const PartInfo& part, Attribute attribute) {
  const std::string stem(part.stem);
  if (attribute == Attribute::colx5) {
    return "hairacccolx" + std::to_string(std::ranges::find(kAccessoryOrder, part.id) - kAccessoryOrder + 1);
  }
  if (attribute == Attribute::colx1 && part.id == PartId::shadow) return "shadowcolx";
  // Here the number goes last: the family name, "colx", then the stem's last character. Only that
  // one character is taken, so a stem's number must be a single digit.
  if (attribute == Attribute::colx1 && part.layers == Layers::whole) {
    return std::string(familyName(part.family)) + "colx" + stem.back();
  }
  return stem + std::string(suffixOf(attribute));
}

// A run of attributes in the order of the enum, both ends included.
struct Attributes {
  Attribute first;
  Attribute last;
};
constexpr Attributes kItem{Attribute::x, Attribute::x};
constexpr Attributes kPlacement{Attribute::xpos, Attribute::yscale};
constexpr Attributes kAlpha{Attribute::alpha, Attribute::alpha};
constexpr Attributes kPlacementAndAlpha{Attribute::xpos, Attribute::alpha};
constexpr Attributes kSkews{Attribute::skewx, Attribute::skewy};
constexpr Attributes kColours{Attribute::colx1, Attribute::colx4};
constexpr Attributes kAccessory{Attribute::colx5, Attribute::colx5};

/// Lays fields out one after another.
struct Layout {
  std::vector<CharacterField> fields;

  void add(const char* name, int Character::*member) { fields.push_back({.name = name, .numberMember = member}); }

  void add(const char* name, std::string Character::*member, Kind kind = Kind::text) {
    fields.push_back({.name = name, .kind = kind, .textMember = member});
  }

  /// Part by part, those of the attributes that the part has.
  void add(Attributes attributes, PartId first, std::optional<PartId> last = {}) {
    // Without `last` the run is the one part `first`. The part is the outer loop, so all chosen
    // attributes of one part come before those of the next.
    for (const PartInfo& part : partsFrom(first, last.value_or(first))) {
      for (int index = static_cast<int>(attributes.first); index <= static_cast<int>(attributes.last); ++index) {
        const Attribute attribute{index};
        const Kind kind = colourNumber(attribute) ? Kind::colour : Kind::number;
        if (part.has(attribute)) fields.push_back({fieldName(part, attribute), kind, part.id, attribute});
      }
    }
  }

  /// The items of a run of parts, then their placements and opacities.
  void addGroup(PartId first, PartId last) {
    add(kItem, first, last);
    add(kPlacementAndAlpha, first, last);
  }

  void addSkinColours() {
    for (const Attribute attribute : {Attribute::colx1, Attribute::colx2, Attribute::colx3}) {
      // Neither a part nor a member pointer is set; textOf() takes that as the sign to look in
      // `skincolx`.
      fields.push_back({"skin" + std::string(suffixOf(attribute)), Kind::colour, {}, attribute});
    }
  }
};

// The order of the calls is the order of the record, so a line moved or inserted here shifts the
// position of the fields after it.
void addTextsAndSettings(Layout& layout) {
  using enum PartId;
  layout.add("namex", &Character::namex);
  layout.add("creatorx", &Character::creatorx);
  layout.add("birthdayx", &Character::birthdayx);
  layout.add("agex", &Character::agex);
  layout.add("pronounsx", &Character::pronounsx);
  layout.add("profilex", &Character::profilex);
  layout.add("iconx", &Character::iconx);
  layout.add("fontx", &Character::fontx);
  layout.add("heightxx", &Character::heightxx);
  layout.add("heightyx", &Character::heightyx);
  // The run ends at ear1: the fields of ear2 come at the very end, from addEars().
  layout.add(kItem, headshape, ear1);
  layout.add(kPlacement, ear1);
  layout.add("tintcharx", &Character::tintcharx);
  layout.addGroup(shadow, shadow);
  layout.add("blinkanix", &Character::blinkanix);
  layout.add("fhairanix", &Character::fhairanix);
  layout.add("bhairanix", &Character::bhairanix);
  layout.add("capetailanix", &Character::capetailanix);
  layout.add("wingsanix", &Character::wingsanix);
  layout.add("skindisplayx", &Character::skindisplayx);
  layout.add("facelayerx", &Character::facelayerx);
  layout.add("handlayerx", &Character::handlayerx);
  layout.add("feetlayerx", &Character::feetlayerx);
  layout.add("coloralphax", &Character::coloralphax);
  layout.add("linealphax", &Character::linealphax);
  layout.add("allalphax", &Character::allalphax);
  layout.add("poselayerx", &Character::poselayerx);
  layout.add("posex", &Character::posex);
}

void addShapes(Layout& layout) {
  using enum PartId;
  layout.addGroup(hand1, body);
  layout.addGroup(rearhair, hairlight2);
  layout.addGroup(eyeshape1, nose);
  layout.addGroup(hat1, scarf2);
  layout.add(kItem, shirt, shoulderacc2);
  for (const PartId part : {shirt, jacket, shirtlength}) layout.add(kPlacementAndAlpha, part);
  layout.add(kPlacementAndAlpha, jacketlength, shoulderacc2);
  layout.addGroup(pants1, footacc2);
  layout.addGroup(prop1, hatlogo);
  layout.addGroup(faceacc3, fx4);

  layout.add(kSkews, shadow);
  layout.add(kSkews, ear1);
  layout.add("extra1x", &Character::extra1x);
  layout.add("extra2x", &Character::extra2x);
  layout.add("extra3x", &Character::extra3x);
  layout.add("extra4x", &Character::extra4x);
  layout.add(kSkews, arm1, fx4);
}

void addColours(Layout& layout) {
  using enum PartId;
  layout.addSkinColours();
  layout.add(kColours, shadow);
  layout.add("tintcolx", &Character::tintcolx, Kind::colour);
  layout.add(kColours, rearhair, hairlight2);
  // The accessory colours are split: numbers 1 to 5 stand here, and 6 to 8, from sidehair1 on,
  // follow the colours of hat1 to fx4.
  layout.add(kAccessory, rearhair, fronthair);
  layout.add(kAccessory, backhair, ponytail2);
  layout.add(kColours, eyeshape1, eyebrow2);
  layout.add(kColours, nose);
  layout.add(kColours, mouth);
  layout.add(kColours, hat1, fx4);
  layout.add(kAccessory, sidehair1, ahoge);
}

void addEars(Layout& layout) {
  using enum PartId;
  for (const Attributes attributes : {kItem, kPlacement, kSkews}) layout.add(attributes, ear2);
  layout.add(kAlpha, ear1, ear2);
  layout.add(kColours, ear1, ear2);
}

// AnyCharacter may be const or not, so one body serves both overloads of number(). The field must
// be of Kind::number: for a colour the table's member pointer is null, and following it is
// undefined.
template <class AnyCharacter>
auto& numberOf(const CharacterField& field, AnyCharacter& character) {
  return field.part ? character[*field.part].*attributeInfo(field.attribute).member : character.*field.numberMember;
}

template <class AnyCharacter>
auto& textOf(const CharacterField& field, AnyCharacter& character) {
  // This test comes first because a plain text keeps the default attribute x, which has no colour
  // number. tintcolx also leaves here, though its kind is colour.
  if (field.textMember) return character.*field.textMember;
  const int colour = colourNumber(field.attribute);
  return field.part ? character[*field.part].colx[colour] : character.skincolx[colour];
}

}  // namespace

int& CharacterField::number(Character& character) const { return numberOf(*this, character); }
int CharacterField::number(const Character& character) const { return numberOf(*this, character); }
std::string& CharacterField::text(Character& character) const { return textOf(*this, character); }
const std::string& CharacterField::text(const Character& character) const { return textOf(*this, character); }

std::span<const CharacterField> characterFields() {
  // Built on the first call and never changed after, so the span, and the pointers and name views
  // that findCharacterField() keeps, stay valid.
  static const std::vector<CharacterField> kFields = [] {
    Layout layout;
    addTextsAndSettings(layout);
    addShapes(layout);
    addColours(layout);
    addEars(layout);
    return layout.fields;
  }();
  return kFields;
}

std::string_view suffixOf(Attribute attribute) { return attributeInfo(attribute).suffix; }

const CharacterField* findCharacterField(std::string_view name) {
  static const auto kByName = [] {
    std::unordered_map<std::string_view, const CharacterField*> byName;
    // If two fields shared a name, the later one would win.
    for (const CharacterField& field : characterFields()) byName[field.name] = &field;
    return byName;
  }();
  const auto found = kByName.find(name);
  return found == kByName.end() ? nullptr : found->second;
}

const CharacterField* findCharacterField(PartId part, Attribute attribute) {
  const PartInfo& info = partInfo(part);
  // has() is asked first, because fieldName() composes a name whether or not the part has the
  // attribute.
  return info.has(attribute) ? findCharacterField(fieldName(info, attribute)) : nullptr;
}

}  // namespace dollvane
