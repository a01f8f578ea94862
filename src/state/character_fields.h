#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/character.h"

namespace dollvane {

inline constexpr int kCharacterFieldCount = 1037;

/// One field of a character: its name, and the way to it in any Character.
struct CharacterField {
  enum class Kind { text, number, colour };

  std::string name;
  Kind kind = Kind::number;
  /// Empty for a field that belongs to no part.
  std::optional<PartId> part;
  Attribute attribute = Attribute::x;
  /// For a field that belongs to no part: its member. The skin colours have neither, and go by `attribute`.
  int Character::*numberMember = nullptr;
  std::string Character::*textMember = nullptr;

  /// For Kind::number only.
  int& number(Character& character) const;
  int number(const Character& character) const;
  /// For the other kinds only.
  std::string& text(Character& character) const;
  const std::string& text(const Character& character) const;
};

/// Every field, in the order of the character record.
std::span<const CharacterField> characterFields();

/// "x", "xpos", "colx1" and so on.
std::string_view suffixOf(Attribute attribute);

/// These give null when there is no such field.
const CharacterField* findCharacterField(std::string_view name);
const CharacterField* findCharacterField(PartId part, Attribute attribute);

}  // namespace dollvane
