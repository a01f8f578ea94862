/*
 * Turns a character into a line of bar-joined fields and back, for the whole record, for a chosen
 * part of it, or for the pose alone. Lists of index runs say which fields take part, and one walk
 * over them serves both reading and writing, so the order is the same both ways. A whole record is
 * read by absolute place, while a pose record is packed and read in sequence. The field table
 * decides for each index whether the piece is a number or a text.
 */
#include "records/character_record.h"

#include <algorithm>
#include <vector>

#include "state/character_fields.h"
#include "state/numbers.h"
#include "state/text.h"

namespace dollvane::records {
namespace {

/// Places in the character record, both ends included.
struct Run {
  int first;
  int last;
};
using Runs = std::vector<Run>;

struct Scope {
  CopyScope scope;
  Runs shapes;
  Runs colours;
};

// The scopes are not tidy groups of parts: the eyes leave out the eyebrows' colours, for one, and the logos' colours
// go with both the upper clothes and the extras.
// clang-format off
const Scope kScopes[] = {
  {CopyScope::all,      {{0, 729}, {1019, 1028}},                                    {{730, 1018}, {1029, 1036}}},
  {CopyScope::hair,     {{101, 168}, {602, 621}},                                    {{735, 773}, {1016, 1018}}},
  {CopyScope::eyes,     {{169, 178}, {181, 234}, {622, 637}},                        {{774, 795}}},
  {CopyScope::face,     {{179, 180}, {235, 245}, {254, 255}, {306, 317}, {532, 533},
                         {538, 549}, {662, 665}, {718, 721}},                        {{800, 805}, {838, 845}, {992, 999}}},
  {CopyScope::headwear, {{246, 253}, {258, 305}, {459, 459}, {526, 531}, {646, 649},
                         {716, 717}},                                                {{806, 837}}},
  {CopyScope::upper,    {{256, 257}, {318, 383}, {458, 458}, {520, 525}, {666, 673},
                         {714, 715}},                                                {{846, 901}, {990, 991}}},
  {CopyScope::lower,    {{384, 447}, {678, 693}},                                    {{902, 949}}},
  {CopyScope::extras,   {{448, 457}, {460, 519}, {534, 537}},                        {{950, 1015}}},
  {CopyScope::pose,     {{37, 37}, {39, 93}, {96, 100}},                             {}},
};
// clang-format on

const Runs kWholeRecord = {{0, kCharacterFieldCount - 1}};
// A pose record closes the gaps between these runs: piece 0 is field 37, piece 1 is field 39,
// piece 56 is field 96 and piece 61 is field 582. The lengths have to add up to kPoseFieldCount: 1
// + 55 + 5 + 20 = 81.
const Runs kPoseRecord = {{37, 37}, {39, 93}, {96, 100}, {582, 601}};

// The outfit has no row of its own in kScopes. It stands for the rows from upper to extras, so
// those scopes have to stay next to each other in CopyScope.
bool includes(CopyScope chosen, CopyScope scope) {
  if (chosen == CopyScope::outfit) return scope >= CopyScope::upper && scope <= CopyScope::extras;
  return chosen == scope;
}

template <class Visit>
void forEachIndex(const Runs& runs, Visit visit) {
  for (const Run& run : runs) {
    for (int index = run.first; index <= run.last; ++index) visit(index);
  }
}

void readField(Character& character, int index, std::string_view text) {
  const CharacterField& field = characterFields()[index];
  if (field.kind == CharacterField::Kind::number) {
    field.number(character) = toWhole(text);
  } else {
    field.text(character) = text;
  }
}

std::vector<std::string_view> piecesOf(std::string_view record, int count) {
  auto pieces = split(record, kBar);
  // Empty pieces fill up a short record, so that callers can use any index below `count`
  // unchecked; a long one is cut. The pieces are views, so the record's text must outlive them.
  pieces.resize(count);
  return pieces;
}

std::string writeFields(const Character& character, const Runs& runs) {
  std::string record;
  forEachIndex(runs, [&](int index) {
    const CharacterField& field = characterFields()[index];
    record +=
        field.kind == CharacterField::Kind::number ? std::to_string(field.number(character)) : field.text(character);
    record += kBar;
  });
  // Each field was followed by a bar, so the last bar goes. The runs must name at least one field.
  record.pop_back();
  return record;
}

}  // namespace

void readCharacter(std::string_view record, Character& character, CopyScope scope, CopyColourMode mode) {
  const auto pieces = piecesOf(record, kCharacterFieldCount);
  const auto read = [&](int index) { readField(character, index, pieces[index]); };
  for (const Scope& row : kScopes) {
    if (!includes(scope, row.scope)) continue;
    // The pose row has no colour runs, so a pose is read even when only colours are asked for.
    if (mode != CopyColourMode::coloursOnly || scope == CopyScope::pose) forEachIndex(row.shapes, read);
    if (mode != CopyColourMode::shapesOnly) forEachIndex(row.colours, read);
  }
}

std::string writeCharacter(const Character& character) { return writeFields(character, kWholeRecord); }

bool isWholeCharacter(std::string_view text) {
  // 1,037 fields have 1,036 bars between them.
  return getMatchCount(text, kBar) == kCharacterFieldCount - 1 && text.find(kBrokenBar) == std::string_view::npos;
}

void readPose(std::string_view record, Character& character) {
  const auto pieces = piecesOf(record, kPoseFieldCount);
  auto piece = pieces.begin();
  forEachIndex(kPoseRecord, [&](int index) { readField(character, index, *piece++); });
}

std::string writePose(const Character& character) { return writeFields(character, kPoseRecord); }

bool isPoseField(int index) {
  return std::ranges::any_of(kPoseRecord, [&](const Run& run) { return index >= run.first && index <= run.last; });
}

}  // namespace dollvane::records
