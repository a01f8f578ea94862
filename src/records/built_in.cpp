/*
 * Turns the art folder's text files into character records, pose records and tables, each made on
 * first request and held in memory. A character starts from the blank character and may take in a
 * pose, which in turn starts from pose 1; the file's own lines are then applied on top. Locks are
 * therefore taken in one direction, from characters to poses to the list of pose files. A pose
 * that asked for a character would break that order and could deadlock two threads.
 */
#include "records/built_in.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "display/art_error.h"
#include "display/art_library.h"
#include "display/stage.h"
#include "records/art_lines.h"
#include "records/character_line.h"
#include "records/character_record.h"
#include "state/game_state.h"
#include "state/numbers.h"
#include "state/text.h"

namespace dollvane::records {
namespace {

/// What `make` gave when this key was first asked for. Each caller has a store of its own.
template <class Make>
const auto& heldOnce(const std::string& key, Make make) {
  // Recursive, because `make` may come back here on the same thread: making a character asks for
  // "blank" through this very function.
  static std::recursive_mutex mutex;
  static std::map<std::string, decltype(make())> held;
  const std::lock_guard lock(mutex);
  const auto found = held.find(key);
  // A map never moves its entries, so references handed out earlier survive later insertions. If
  // `make` throws, nothing is stored and the next request tries again.
  return found != held.end() ? found->second : held.emplace(key, make()).first->second;
}

/// The names of the pose files, "NN-name", by number.
const std::map<int, std::string>& poseFiles(const std::string& art) {
  return heldOnce(art, [&] {
    std::map<int, std::string> files;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list instead of an exception; the error comes
    // later, when a pose is looked up.
    for (const auto& entry : std::filesystem::directory_iterator(art + "/poses", missing)) {
      const std::string name = entry.path().stem().string();
      if (entry.path().extension() != ".txt") continue;
      if (!files.emplace(toWhole(split(name, "-").front()), name).second) {
        throw display::ArtError("poses/" + name + ".txt: another pose has the same number");
      }
    }
    return files;
  });
}

void takePose(const std::string& art, Character& character, std::string_view name) {
  for (const auto& [number, file] : poseFiles(art)) {
    // Only the first dash ends the number, so "07-arms-up" is found as "arms-up".
    if (file.substr(file.find('-') + 1) != name) continue;
    readPose(builtInPose(art, number), character);
    character.posex = number;
    return;
  }
  throw std::invalid_argument("there is no pose " + std::string(name));
}

std::string characterFile(const std::string& name) { return "characters/" + name + ".txt"; }

}  // namespace

const std::string& artFolder(const GameState& game) { return game.stage.art().folder(); }

const std::string& builtInCharacter(const std::string& art, const std::string& name) {
  return heldOnce(art + "/" + name, [&] {
    Character character;
    // The test for "blank" ends the recursion.
    if (name != "blank") readCharacter(builtInCharacter(art, "blank"), character);
    readLines(art, characterFile(name), [&](std::string_view key, std::string_view value) {
      // A pose is given by name here, so it is caught before `applyLine`. Lines work in file
      // order: those after the pose can still change what it set.
      if (key == "pose") return takePose(art, character, value);
      applyLine(character, key, value);
    });
    return writeCharacter(character);
  });
}

const std::string& builtInPose(const std::string& art, int number) {
  return heldOnce(art + "/" + std::to_string(number), [&] {
    const auto file = poseFiles(art).find(number);
    if (file == poseFiles(art).end()) throw display::ArtError("poses: there is no pose " + std::to_string(number));
    Character character;
    if (number != 1) readPose(builtInPose(art, 1), character);
    readLines(art, "poses/" + file->second + ".txt", [&](std::string_view key, std::string_view value) {
      for (const CharacterField* field : applyLine(character, key, value)) {
        // `applyLine` returns pointers into the field table, so the distance from its start is the
        // field's index. The field has already been changed by then, but the exception discards
        // this local character.
        const int index = static_cast<int>(field - characterFields().data());
        if (!isPoseField(index)) throw std::invalid_argument(field->name + " is no part of a pose");
      }
    });
    return writePose(character);
  });
}

const std::vector<TableSection>& builtInSections(const std::string& art, const std::string& name) {
  return heldOnce(art + "/" + name, [&] {
    const std::string file = characterFile("tables/" + name);
    std::vector<TableSection> sections;
    readLines(art, file, [&](std::string_view first, std::string_view rest) {
      if (first == "==") return sections.push_back({std::string(rest), {}});
      const std::string character(first);
      // Checked while the table is read, so that a misspelt name is reported with its line and not
      // when somebody picks the row.
      if (!std::filesystem::exists(art + "/" + characterFile(character))) {
        throw std::invalid_argument("there is no character " + character);
      }
      if (sections.empty()) sections.emplace_back();
      sections.back().rows.push_back({character, std::string(rest)});
    });
    if (sections.empty()) throw display::ArtError(file + ": the table is empty");
    return sections;
  });
}

const std::vector<TableRow>& builtInTable(const std::string& art, const std::string& name) {
  // `front` needs no test, since a table without sections has already thrown.
  return builtInSections(art, name).front().rows;
}

}  // namespace dollvane::records
