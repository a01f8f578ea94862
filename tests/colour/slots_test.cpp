/*
 * Compares the colour slots with a separate table of the character fields that each should change.
 * The table is written compactly, as runs of regular groups and a list of exceptions, and
 * expectedFields() expands both into field names by slot. One test colours a new character through
 * each slot and looks for the fields that changed. The other goes the opposite way, from a part's
 * colour to the slot that should show it.
 */
#include "colour/slots.h"

#include <gmock/gmock.h>

#include <map>

#include "colour/colour.h"
#include "state/text.h"

namespace dollvane::colour {
namespace {

using Names = std::vector<std::string>;

const std::string kHair = "rearhair fronthair sidehair1 sidehair2 ahoge backhair ponytail1 ponytail2";
// These 61 stems take all four colours from slot 278 on. Stems with fewer colours are in runs of
// their own that start at the same slot.
const std::string kAllWithFour =
    kHair +
    " eyeshape1 eyeshape2 eyeball1 eyeball2 mouth hat1 hat2 other1 other2 other3 other4 glasses1 glasses2 faceacc1"
    " faceacc2 scarf1 scarf2 shirt shirtlength jacket jacketlength sleeve1 sleeve2 glove1 glove2 wrist1 wrist2"
    " shoulderacc1 shoulderacc2 pants1 pants2 sock1 sock2 shoe1 shoe2 belt1 belt2 thighacc1 thighacc2 footacc1 footacc2"
    " prop1 prop2 cape1 cape2 tail1 tail2 wing1 wing2 wing3 wing4 fx1 fx2";

/// Groups that follow one another from a first slot, each of so many colours; a bar ends the stems of a group.
const struct {
  int firstSlot;
  int colours;
  // The first run starts at 6 with four colours a group, so rearhair has slots 6 to 9, fronthair
  // 10 to 13, and the two side hairs together 14 to 17. The next group, sidehair2 alone, has 18 to
  // 21.
  std::string groups;
} kRuns[] = {
    {6, 4, "rearhair|fronthair|sidehair1 sidehair2|sidehair2|ahoge|backhair|ponytail1 ponytail2|ponytail2"},
    {46, 4, "eyeshape1 eyeshape2|eyeshape2|eyeball1 eyeball2|eyeball2"},
    {62, 2, "pupil1 pupil2|pupil2"},
    {68, 2, "eyebrow1 eyebrow2|eyebrow2|nose"},
    {74, 4, "mouth|hat1|hat2|other1|other2|other3|other4|glasses1|glasses2|faceacc1|faceacc2|scarf1|scarf2"},
    {126, 4, "shirt shirtlength sleeve1 sleeve2|shirtlength|jacket jacketlength sleeve1 sleeve2|jacketlength"},
    {142, 4,
     "sleeve1 sleeve2|sleeve2|glove1 glove2|glove2|wrist1 wrist2|wrist2|shoulderacc1 shoulderacc2|shoulderacc2"},
    {174, 4, "pants1 pants2|pants2|sock1 sock2|sock2|shoe1 shoe2|shoe2|belt1|belt2|thighacc1 thighacc2|thighacc2"},
    {214, 4, "footacc1 footacc2|footacc2|prop1|prop2|cape1|cape2|tail1|tail2|wing1 wing2|wing2|wing3 wing4|wing4"},
    {262, 1, "shirtlogo|hatlogo"},
    {264, 4, "fx1|fx2|" + kHair},
    {278, 4, kAllWithFour + "|faceacc3|faceacc4|fx3|fx4"},
    {278, 2, "pupil1 pupil2 eyebrow1 eyebrow2"},
    {278, 1, "shirtlogo hatlogo"},
    {301, 4, "ear1 ear2|ear2"},
};

// Fields whose colour number does not follow from the slot's place in a run. Some add to a slot
// that a run fills too: 275 is the hair's fourth colour but the eyebrows' second.
const std::pair<int, std::string_view> kOddFields[] = {
    {1, "skincolx1 ear1colx1 ear2colx1"},
    {2, "skincolx2 nosecolx2 ear1colx2 ear1colx3 ear2colx2 ear2colx3"},
    {3, "skincolx3 ear1colx4 ear2colx4"},
    {4, "shadowcolx"},
    {5, "tintcolx"},
    {38, "hairlightcolx1 hairlightcolx2"},
    {39, "hairlightcolx2"},
    {40, "hairacccolx1"},
    {41, "hairacccolx2"},
    {42, "hairacccolx3"},
    {43, "hairacccolx4"},
    {44, "hairacccolx5"},
    {66, "eyelightcolx1 eyelightcolx2"},
    {67, "eyelightcolx2"},
    {272, "eyebrow1colx1 eyebrow2colx1"},
    {275, "eyebrow1colx2 eyebrow2colx2"},
    {276, "hairlightcolx1 hairlightcolx2"},
    {277, "hairacccolx1 hairacccolx2 hairacccolx3 hairacccolx4 hairacccolx5 hairacccolx6 hairacccolx7 hairacccolx8"},
    {298, "hairacccolx6"},
    {299, "hairacccolx7"},
    {300, "hairacccolx8"},
};

// Appends the runs first, in table order, and the odd fields after them. That order matters, since
// the first name of a slot is the one it must show: 272 begins with rearhaircolx1, and the
// eyebrows follow.
std::map<int, Names> expectedFields() {
  std::map<int, Names> fields;
  for (const auto& run : kRuns) {
    int slot = run.firstSlot;
    for (const auto stems : split(run.groups, kBar)) {
      // The slot is not reset between groups, so each group continues where the one before ended.
      for (int colour = 1; colour <= run.colours; ++colour, ++slot) {
        for (const auto stem : words(stems))
          fields[slot].push_back(std::string(stem) + "colx" + std::to_string(colour));
      }
    }
  }
  for (const auto& [slot, names] : kOddFields) {
    for (const auto name : words(names)) fields[slot].emplace_back(name);
  }
  return fields;
}

TEST(ColourSlots, EachChangesExactlyItsFieldsAndShowsTheFirst) {
  auto expected = expectedFields();
  for (int slot = 0; slot <= 309; ++slot) {
    SCOPED_TRACE(slot);
    Character character;
    colorchange(character, slot, "ABC");
    Names changed;
    for (const CharacterField& field : characterFields()) {
      if (field.kind == CharacterField::Kind::colour && field.text(character) == "ABC") changed.push_back(field.name);
    }
    // The order is free here, but a field missing or changed in excess fails.
    EXPECT_THAT(changed, testing::UnorderedElementsAreArray(expected[slot]));
    // Slots 0 and 309 lie outside the table and 45 is a gap in it. That nothing is found there
    // also shows that no field of a new character holds ABC to begin with.
    EXPECT_EQ(changed.empty(), slot == 0 || slot == 45 || slot == 309);
    if (changed.empty()) continue;
    EXPECT_EQ(findSlot(slot)->fields.front()->name, expected[slot].front());
  }
}

TEST(ColourSlots, APartsSwatchOpensTheSlotThatShowsThatColour) {
  for (const PartInfo& part : partTable()) {
    for (int colour = 1; colour <= part.colourCount(); ++colour) {
      Character character;
      // Only this one colour is set, so a slot that merely includes the field is not enough. Slot
      // 14 colours sidehair2 too, but shows sidehair1; sidehair2's own slot is 18.
      character[part.id].colx[colour] = "ABC";
      const ColourSlot* slot = findSlot(colourSlotOf(part.id, colour));
      ASSERT_TRUE(slot) << part.stem << colour;
      EXPECT_EQ(slot->colourIn(character), "ABC") << part.stem << colour;
    }
  }
}

}  // namespace
}  // namespace dollvane::colour
