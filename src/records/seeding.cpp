#include "records/seeding.h"

#include <algorithm>

#include "records/built_in.h"
#include "state/text.h"

namespace dollvane::records {
namespace {

constexpr int kBlankPose = 1;
constexpr int kLastBuiltInPose = 19;

/// Which built-in pose stands at a place of the library, counted from 1.
int libraryPose(int place) { return place <= 24 ? std::clamp(place, 2, 18) : kBlankPose; }

/// `count` fields that repeat the words of `values`.
struct Run {
  int count;
  std::string_view values;
};

constexpr Run kBlankStudio[] = {
    {4 * 6, "1 0 0 1 1 1"},              // Background, wall, floor and gradient: picture and placement.
    {6, "10 10 0 000 000 000"},          // The gradient's opacities and colours.
    {5 * 7, "0 1 0 0 20 20 1"},          // Cameras.
    {16, "75 150 225 300 375"},          // Characters: x,
    {16, "550 551 552 553"},             // y,
    {16, "6"},                           // scale,
    {16, "0"},                           // rotation,
    {16 * 7, "1"},                       // on, eyes, mouth, emote, pose, chat and flip.
    {40 * 3, "0"},                       // Props: item, x and y,
    {40 * 2, "20"},                      // scales,
    {40, "0"},                           // rotation,
    {40, "20"},                          // opacity,
    {40 * 4, "000"},                     // colours.
    {16 * 4, "0"},                       // Bubbles: colours,
    {16, "a"},                           // message,
    {16 * 3, "0"},                       // name, x and y,
    {16, "6"},                           // scale,
    {16 * 2, "0"},                       // rotation and font.
    {12, "0 0 0 0 6 0 0 Name 0 0 0 0"},  // The main bubble.
};

}  // namespace

void loadfirst(GameState& game) {
  if (game.account.firsttime == SavedGame::none) seedFirstRun(game);
}

void loadsecond(GameState& game) {
  game.editor.maxposepage[2] = 2;
  auto& poses = game.records.posestring;
  for (int number = kOwnPoseCount + 1; number <= poses.size(); ++number) {
    poses[number] = builtInPose(artFolder(game), libraryPose(number - kOwnPoseCount));
  }
}

void seedFirstRun(GameState& game) {
  const std::string& art = artFolder(game);
  RecordFields& records = game.records;

  int slot = 1;
  for (const TableRow& row : builtInTable(art, "main")) records.charstring[slot++] = builtInCharacter(art, row.name);
  std::ranges::fill(records.slotstring, builtInCharacter(art, "blank"));
  for (int number = 1; number <= kOwnPoseCount; ++number) {
    records.posestring[number] = builtInPose(art, number <= kLastBuiltInPose ? number : kBlankPose);
  }
  std::ranges::fill(game.studio.bgstring, blankStudioRecord());
  game.studio.moviestring = game.studio.bgstring;
}

std::string blankStudioRecord() {
  std::string record;
  for (const Run& run : kBlankStudio) {
    const auto values = words(run.values);
    for (int i = 0; i < run.count; ++i) record.append(values[i % values.size()]).append(kBar);
  }
  record.pop_back();
  return record;
}

}  // namespace dollvane::records
