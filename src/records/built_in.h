#pragma once

#include <string>
#include <vector>

namespace dollvane {
struct GameState;
}

namespace dollvane::records {

// The characters and poses that come with the game, from the files that art/characters/README.md describes. `art` is
// the art folder. A file is read when it is first asked for and then held for good, so the references stay valid; any
// thread may ask. A mistake in a file is thrown as a display::ArtError that names the file and the line.

const std::string& artFolder(const GameState& game);

/// The whole record of characters/NAME.txt.
const std::string& builtInCharacter(const std::string& art, const std::string& name);

/// The pose record of poses/NN-name.txt. Pose 1 is the blank pose.
const std::string& builtInPose(const std::string& art, int number);

/// A line of a table: a character's name, and whatever follows it, such as a link.
struct TableRow {
  std::string name;
  std::string rest;
};

/// The rows under one heading of a table.
struct TableSection {
  std::string title;
  std::vector<TableRow> rows;
};

/// The sections of characters/tables/NAME.txt. Rows before any heading make a section without a title.
const std::vector<TableSection>& builtInSections(const std::string& art, const std::string& name);

/// The rows of a table that has no headings.
const std::vector<TableRow>& builtInTable(const std::string& art, const std::string& name);

}  // namespace dollvane::records
