/*
 * Checks the table of body parts and the list of character fields built around them. The list is
 * held to fixed positions, to names that can be looked up and to separate storage in a Character,
 * so reading or writing one field cannot touch another.
 */
#include "state/character_fields.h"

#include <gtest/gtest.h>

#include <set>

namespace dollvane {
namespace {

// Row n must carry id n, and twins must point at each other: following a part's twin and then that
// one's twin leads back to the part.
TEST(PartTable, RowsAreInOrderAndTwinsAgree) {
  int index = 0;
  for (const PartInfo& part : partTable()) {
    SCOPED_TRACE(part.stem);
    EXPECT_EQ(part.id, PartId{index++});
    EXPECT_EQ(part.hasItem(), part.family != Family::none);
    EXPECT_NE(part.stem.find(familyName(part.family)), std::string_view::npos);
    if (part.twin) {
      EXPECT_EQ(partInfo(*part.twin).twin, part.id);
    }
  }
}

// Players keep and swap codes, so no field may ever move.
TEST(CharacterFields, KeepTheirPlacesInTheRecord) {
  // clang-format off
  const std::pair<int, const char*> places[] = {
    {5, "profilex"}, {10, "headshapex"}, {16, "ear1yscale"}, {24, "shadowalpha"}, {33, "feetlayerx"}, {38, "posex"},
    {41, "hand1xpos"}, {96, "bodyxpos"}, {128, "sidehair1alpha"}, {158, "ponytail2alpha"}, {164, "hairlight2xpos"},
    {205, "pupil1xpos"}, {240, "mouthalpha"}, {264, "hat2xpos"}, {331, "shirtlengthx"}, {343, "jacketalpha"},
    {350, "jacketlengthxpos"}, {359, "glove2alpha"}, {378, "shoulderacc2xpos"}, {399, "sock2alpha"},
    {459, "hatlogox"}, {532, "faceacc3x"}, {574, "shadowskewx"}, {577, "ear1skewy"}, {581, "extra4x"},
    {600, "bodyskewx"}, {644, "noseskewx"}, {677, "wrist2skewy"}, {678, "shoe1skewx"}, {729, "fx4skewy"},
    {730, "skincolx1"}, {733, "shadowcolx"}, {734, "tintcolx"}, {768, "hairlightcolx2"}, {771, "hairacccolx3"},
    {795, "eyelightcolx2"}, {800, "nosecolx1"}, {802, "mouthcolx1"}, {858, "shirtlengthcolx1"},
    {991, "hatlogocolx1"}, {1016, "hairacccolx6"}, {1018, "hairacccolx8"}, {1019, "ear2x"}, {1025, "ear2skewx"},
    {1027, "ear1alpha"}, {1036, "ear2colx4"},
  };
  // clang-format on
  ASSERT_EQ(characterFields().size(), kCharacterFieldCount);
  // The assertion above ends the test on a wrong size, before places as high as 1036 are indexed.
  for (const auto& [index, name] : places) EXPECT_EQ(characterFields()[index].name, name);
}

// Two fields with one name would fail here, as the lookup can return the address of only one of
// them.
TEST(CharacterFields, EachHasItsOwnNameAndStorage) {
  Character character;
  std::set<const void*> storage;
  for (const CharacterField& field : characterFields()) {
    EXPECT_EQ(findCharacterField(field.name), &field) << field.name;
    const bool isNumber = field.kind == CharacterField::Kind::number;
    // Numbers and texts have different types, so their addresses are compared as plain pointers.
    // The set merges equal addresses: two fields sharing a member would leave it smaller than the
    // field count.
    storage.insert(isNumber ? static_cast<const void*>(&field.number(character)) : &field.text(character));
  }
  EXPECT_EQ(storage.size(), kCharacterFieldCount);
  // The number in a name is not its index: hairacccolx3 lives in colx[5] of backhair.
  EXPECT_EQ(&findCharacterField("hairacccolx3")->text(character), &character[PartId::backhair].colx[5]);
  // A part without the attribute gives null, so callers must check before use.
  EXPECT_EQ(findCharacterField(PartId::shoulderacc1, Attribute::skewx), nullptr);
}

}  // namespace
}  // namespace dollvane
