/*
 * Checks the reading and writing of character records by numbering the fields, so that a value
 * tells which position it came from. Records go in through readCharacter and come out through
 * writeCharacter, and a partial read is judged by which numbers reach the output. The pose test
 * makes the same round trip with the shorter pose text.
 */
#include "records/character_record.h"

#include <gtest/gtest.h>

#include <set>

#include "state/character_fields.h"
#include "state/text.h"

namespace dollvane::records {
namespace {

/// A record in which every field differs from every other, and from its start value.
std::string numberedRecord() {
  std::string record = "1000";
  for (int index = 1; index < kCharacterFieldCount; ++index) record += "|" + std::to_string(1000 + index);
  return record;
}

// Names the fields a partial read brings over. The target starts fresh, so a field left alone
// keeps its start value and cannot match its number: after a read of colours only, namex at
// position 0 is not 1000.
std::set<std::string> fieldsCopied(CopyScope scope, CopyColourMode mode = CopyColourMode::shapesAndColours) {
  Character character;
  readCharacter(numberedRecord(), character, scope, mode);
  const std::string record = writeCharacter(character);
  const auto pieces = split(record, kBar);
  std::set<std::string> names;
  for (int index = 0; index < kCharacterFieldCount; ++index) {
    if (pieces[index] == std::to_string(1000 + index)) names.insert(characterFields()[index].name);
  }
  return names;
}

TEST(CharacterRecord, ComesBackAsItWasRead) {
  Character character;
  readCharacter(numberedRecord() + "|ignored|too", character);
  EXPECT_EQ(writeCharacter(character), numberedRecord());
}

TEST(CharacterRecord, KeepsTextsAsTheyAreAndEmptiesWhatIsMissing) {
  Character character;
  readCharacter(numberedRecord(), character);
  // This goes over a character already full of numbers, so what the short record lacks must be
  // emptied, not kept. 12.7 is cut to 12 and abc reads as 0.
  readCharacter(" Poppy |||007||two\nlines|12.7|abc", character);
  EXPECT_TRUE(writeCharacter(character).starts_with(" Poppy |||007||two\nlines|12|0|0|"));
  EXPECT_EQ(character[PartId::ear2].xscale, 0);
  EXPECT_EQ(character[PartId::ear2].colx[4], "");
}

TEST(CharacterRecord, APartialReadTakesItsScopeAndNoMore) {
  using enum CopyScope;
  using enum CopyColourMode;
  const struct {
    CopyScope scope;
    CopyColourMode mode;
    std::size_t count;
    const char* taken;
    const char* left;
  } cases[] = {
      {all, shapesOnly, 740, "namex ear2alpha", "skincolx1"},
      {all, coloursOnly, 297, "tintcolx ear2colx4", "namex"},
      {hair, shapesAndColours, 130, "rearhairx hairlight2skewy hairacccolx8", "eyeshape1x"},
      {eyes, shapesAndColours, 102, "eyebrow2yscale eyelight2skewy eyelightcolx2", "eyebrow1skewx eyebrow1colx1"},
      {face, shapesOnly, 49, "nosex faceacc3x faceacc4skewy", "mouthskewx faceacc3colx1"},
      {face, coloursOnly, 22, "nosecolx1 faceacc4colx4", "mouthx"},
      {headwear, shapesAndColours, 101, "hatlogox hat2skewy glasses2colx4", "other1skewx hatlogocolx1 faceacc1x"},
      {upper, shapesAndColours, 143, "scarf1x shirtlogoskewy hatlogocolx1", "wrist1skewx pants1x"},
      {lower, shapesAndColours, 128, "pants1x footacc2skewy footacc2colx4", "prop1x"},
      {extras, shapesAndColours, 140, "wing4alpha fx4x faceacc3colx1 shirtlogocolx1", "fx1xpos prop1skewx"},
      {outfit, shapesAndColours, 409, "scarf1x pants1x fx4x", "hat1x"},
      {pose, coloursOnly, 61, "poselayerx hand1x headrot bodyyscale", "posex headxscale arm1skewx"},
      {CopyScope{11}, shapesAndColours, 0, "", "namex"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scope));
    const auto copied = fieldsCopied(c.scope, c.mode);
    // The exact size catches fields that neither list names. For all, 740 shapes and 297 colours
    // add up to 1037, one more than the 1036 bars of a whole record, so the two modes split the
    // record between them.
    EXPECT_EQ(copied.size(), c.count);
    for (const auto name : words(c.taken)) EXPECT_TRUE(copied.contains(std::string(name))) << name;
    for (const auto name : words(c.left)) EXPECT_FALSE(copied.contains(std::string(name))) << name;
  }
}

TEST(PoseRecord, CarriesThePoseAndNothingElse) {
  Character posed;
  readCharacter(numberedRecord(), posed);
  const std::string pose = writePose(posed);
  EXPECT_EQ(getMatchCount(pose, kBar), kPoseFieldCount - 1);

  Character other;
  readPose(pose, other);
  EXPECT_EQ(writePose(other), pose);
  EXPECT_EQ(other[PartId::body].skewy, posed[PartId::body].skewy);
  // Reading a start pose must undo the first read completely. Had readPose changed a field that
  // writePose does not carry, it would still differ here.
  readPose(writePose(Character()), other);
  EXPECT_EQ(other, Character());
}

}  // namespace
}  // namespace dollvane::records
