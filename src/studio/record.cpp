/*
 * Moves the scene's fields between the studio state and one bar-separated record. Reading and
 * writing share forEachSceneField(), so both use the same places.
 */
#include "studio/record.h"

#include "records/save_store.h"
#include "state/field.h"
#include "state/text.h"

namespace dollvane::studio {
namespace {

constexpr int kFieldCount = 869;

/// Calls `visit(place in the record, field)` for every field that the scene uses.
template <class Visit>
void forEachSceneField(StudioFields& studio, Visit visit) {
  // A family fills consecutive places from its first index: scharxpos starts at 65, and scharypos
  // at 81.
  const auto visitFamily = [&](int index, auto& family) {
    for (auto& member : family) visit(index++, Field(member));
  };
  visit(0, Field(studio.sbgx));
  visit(18, Field(studio.sgrad));
  visitFamily(24, studio.sgradalpha);
  visitFamily(27, studio.scol);
  visitFamily(65, studio.scharxpos);
  visitFamily(81, studio.scharypos);
  visitFamily(97, studio.scharscale);
  visitFamily(113, studio.scharrot);
  visitFamily(129, studio.scharon);
  visitFamily(225, studio.scharflip);
}

std::string& recordInUse(GameState& game) { return game.studio.bgstring[game.account.studiobgslot]; }

std::vector<std::string> fieldsOf(const std::string& record) {
  const auto pieces = split(record, kBar);
  std::vector<std::string> fields(pieces.begin(), pieces.end());
  // Pads a short record with empty fields and cuts a longer one, so that every visited place is in
  // range.
  fields.resize(kFieldCount);
  return fields;
}

}  // namespace

void getstudiostring(GameState& game) {
  const auto fields = fieldsOf(recordInUse(game));
  forEachSceneField(game.studio, [&](int index, Field field) { field.setText(fields[index]); });
}

void savestudiostring(GameState& game) {
  std::string& record = recordInUse(game);
  // Starts from the old record, so that the places the scene doesn't visit keep their text.
  auto fields = fieldsOf(record);
  forEachSceneField(game.studio, [&](int index, Field field) { fields[index] = field.text(); });
  record.clear();
  for (const std::string& field : fields) record.append(field).append(kBar);
  // Drops the bar after the last field: 869 fields take 868 bars.
  record.pop_back();
  records::savex4(game);
}

}  // namespace dollvane::studio
