/*
 * Tests the reader of the text files that describe characters, poses and tables, first over the
 * real art and then over small files in a temporary folder. For the latter, the fixture lays down
 * a blank character and three poses, and each read writes one more character file and parses it.
 * Whole characters are compared, so a short form is proved by its long form.
 */
#include "records/built_in.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "display/art_error.h"
#include "platform/folders.h"
#include "records/character_record.h"

namespace dollvane::records {
namespace {

TEST(BuiltIn, EveryFileOfTheArtReads) {
  const std::string art = platform::artFolder();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(art + "/characters")) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem();
    // The folder decides the reader: files directly in "tables" are tables, and all others are
    // characters.
    if (entry.path().parent_path().filename() == "tables") {
      EXPECT_FALSE(builtInTable(art, name).empty()) << name;
    } else {
      EXPECT_NO_THROW(builtInCharacter(art, name));
    }
  }
  for (int pose = 1; pose <= 19; ++pose) EXPECT_NO_THROW(builtInPose(art, pose));
  EXPECT_EQ(builtInTable(art, "main").size(), kMainSlotCount);
}

class CharacterFile : public testing::Test {
 protected:
  CharacterFile() {
    std::filesystem::create_directory(art_.path() + "/characters");
    std::filesystem::create_directory(art_.path() + "/poses");
    // Gives the values that a character file doesn't set itself: an empty one still ends up with
    // heightyx 15.
    std::ofstream(art_.path() + "/characters/blank.txt") << "everycol FFF\nheighty 15";
    // Plays the same part for poses: "pose wave" sets both hands to 2, though the wave file only
    // turns an arm.
    std::ofstream(art_.path() + "/poses/01-blank.txt") << "hand 2";
    std::ofstream(art_.path() + "/poses/07-wave.txt") << "arm1rot 140";
    std::ofstream(art_.path() + "/poses/08-wrong.txt") << "hat1 1";
  }

  Character read(const std::string& lines) {
    // The counter gives each call a new file, so two reads in one test can be compared without
    // sharing a path.
    const std::string name = "test" + std::to_string(++files_);
    std::ofstream(art_.path() + "/characters/" + name + ".txt") << lines;
    Character character;
    readCharacter(builtInCharacter(art_.path(), name), character);
    return character;
  }

 private:
  platform::TemporaryFolder art_;
  int files_ = 0;
};

TEST_F(CharacterFile, ShortFormsMeanTheFieldsThatTheyStandFor) {
  const std::pair<const char*, const char*> cases[] = {
      {"# note\r\n\r\n  name  Mary #1 \r\n", "namex Mary #1"},
      {"sleeve 4\nwingrot 9", "sleeve1x 4\nsleeve2x 4\nwing1rot 9\nwing2rot 9"},
      {"hat1col - A B", "hat1colx2 A\nhat1colx3 B"},
      {"backhaircol - - - - C\neyelightcol D", "hairacccolx3 C\neyelightcolx1 D\neyelightcolx2 D"},
      {"skincol A", "skincolx1 A\near1colx1 A\near2colx1 A"},
      {"pose wave", "posex 7\narm1rot 140\nhand1x 2\nhand2x 2"},
  };
  // A dash skips a place: "hat1col - A B" leaves the first colour alone and sets the second and
  // third.
  for (const auto& [brief, full] : cases) {
    EXPECT_EQ(read(brief), read(full)) << brief;
    // Without this, a line ignored in both forms would pass as equal.
    EXPECT_NE(read(brief), read("")) << brief;
  }
  EXPECT_EQ(read("").heightyx, 15);
}

TEST_F(CharacterFile, AMistakeNamesItsFileAndLine) {
  for (const char* line : {"hats 1", "hat 1", "hat1", "hat1 3.5", "hat1rot 361", "shirtxpos 1", "icon 0",
                           "nosecol A B C", "hat1col #FFF", "name A|B", "age 123456789", "pose none"}) {
    EXPECT_THAT([&] { read(std::string("# first\n") + line); },
                testing::ThrowsMessage<display::ArtError>(testing::ContainsRegex("characters/test.*txt:2: ")))
        << line;
  }
  // Here the mistake is in the pose's file, so that file and its line are named, not the character
  // that uses it.
  EXPECT_THAT([&] { read("pose wrong"); },
              testing::ThrowsMessage<display::ArtError>(testing::HasSubstr("wrong.txt:1: ")));
}

}  // namespace
}  // namespace dollvane::records
