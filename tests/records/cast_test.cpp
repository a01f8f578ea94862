/*
 * Holds the characters and units of the real art against the running game: their clothes must
 * exist, their codes must survive the import dialog, and unit names must be unique. Character
 * names come from scanning the folder, so a new file there is tested without a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "records/built_in.h"
#include "records/character_record.h"
#include "render/render.h"
#include "support/game_test.h"

namespace dollvane::records {
namespace {

struct Cast : tests::GameTest {
  const std::string& art() { return artFolder(game()); }

  std::set<std::string> names() {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(art() + "/characters")) {
      if (entry.path().extension() == ".txt") found.insert(entry.path().stem());
    }
    return found;
  }
};

TEST_F(Cast, WearsOnlyWhatTheArtHas) {
  render::getmaxclothes(game());
  for (const std::string& name : names()) {
    Character character;
    readCharacter(builtInCharacter(art(), name), character);
    for (const PartInfo& part : partTable()) {
      if (part.hasItem()) {
        EXPECT_LE(character[part.id].x, game().limits.maxItem(part.family)) << name << ": " << part.stem;
      }
    }
  }
}

TEST_F(Cast, EveryCodePassesTheEntryDialogAndImportsUnchanged) {
  run("newgame\ntap ui.profilebt\ntap custx.importexportbt");
  for (const std::string& name : names()) {
    const std::string& code = builtInCharacter(art(), name);
    // The dialog stays in use from one character to the next, so the old text is deleted before
    // typing.
    run("tap custx.offimportbt2\ntap typenamego.ex.deletebt\ntype " + code + "\nkey enter");
    EXPECT_TRUE(get("charstring1") == code) << name;
  }
}

TEST_F(Cast, NoUnitIsThereTwice) {
  // Kept outside the loop over tiers, so a name repeated in another tier is caught too.
  std::set<std::string> seen;
  for (const TableSection& tier : builtInSections(art(), "units")) {
    for (const TableRow& row : tier.rows) EXPECT_TRUE(seen.insert(row.name).second) << row.name;
  }
}

}  // namespace
}  // namespace dollvane::records
