/*
 * Works out, after a damaged store was opened, how much of each kind of data came back. The store
 * tells which keys it got from its file and which from a copy; the key layout ties those names to
 * fields, and the results are gathered in `records.damage`. It has to run after loading, because
 * characters are counted by looking at the fields themselves.
 */
#include "records/store_damage.h"

#include <algorithm>
#include <set>

#include "platform/platform.h"
#include "platform/store.h"
#include "records/built_in.h"
#include "records/store_layout.h"

namespace dollvane::records {
namespace {

struct Assessment {
  std::set<std::string> fromFile;
  std::set<std::string> fromCopy;

  Recovered of(const std::string& key) const {
    // The copy is asked first, so a key named in both sets counts as coming from the copy. A key
    // in neither is lost.
    if (fromCopy.contains(key)) return Recovered::fromCopy;
    return fromFile.contains(key) ? Recovered::whole : Recovered::lost;
  }

  /// The worst of the keys whose names start with one of `stems`; `none` when not one of them came back.
  Recovered of(GameState& game, StoreGroup group, std::initializer_list<std::string_view> stems) const {
    Recovered worst = Recovered::whole;
    bool anyBack = false;
    for (const StoreKey& key : storeKeys(game, group)) {
      const bool named = std::ranges::any_of(stems, [&](std::string_view stem) { return key.name.starts_with(stem); });
      if (!named) continue;
      const Recovered recovered = of(key.name);
      // The larger value has to be the worse one, so Recovered must order `whole`, `fromCopy` and
      // `lost` that way. With one key of each, the result is `lost`; with all three lost, it is
      // `none`.
      worst = std::max(worst, recovered);
      anyBack = anyBack || recovered != Recovered::lost;
    }
    return anyBack ? worst : Recovered::none;
  }

  void countCharacters(GameState& game, StoreGroup group, std::string_view stem, StoreDamage& damage) const {
    const std::string& blank = builtInCharacter(artFolder(game), "blank");
    for (const StoreKey& key : storeKeys(game, group)) {
      if (!key.name.starts_with(stem)) continue;
      const Recovered recovered = of(key.name);
      damage.characterRecords = std::max(damage.characterRecords, recovered);
      if (recovered == Recovered::lost) {
        // The fields of a lost key do not hold stored characters, so they are not looked at. All
        // its slots count as lost, blank ones too: 8 for a `datachar` key, 10 for a `dataslot`
        // key.
        damage.charactersLost += static_cast<int>(key.members.size());
        continue;
      }
      // Only slots that differ from the blank character count. A key from the copy with 4 such
      // slots out of 10 adds 4 to both totals.
      const auto made = std::ranges::count_if(key.members, [&](const Field& member) { return member.text() != blank; });
      damage.characters += static_cast<int>(made);
      if (recovered == Recovered::fromCopy) damage.charactersFromCopy += static_cast<int>(made);
    }
  }
};

}  // namespace

void assessDamage(GameState& game) {
  const platform::StoreOpening& opening = game.platform.store().opening();
  if (!opening.damaged) return;
  const Assessment assessment{{opening.fromFile.begin(), opening.fromFile.end()},
                              {opening.fromCopy.begin(), opening.fromCopy.end()}};
  StoreDamage& damage = game.records.damage;
  // A fresh value starts the counts anew, since both calls of countCharacters add to them.
  damage = {.untold = Flag::on, .fileSetAside = flagIf(!opening.setAside.empty())};
  using enum StoreGroup;
  assessment.countCharacters(game, mainSlots, "datachar", damage);
  assessment.countCharacters(game, storageSlots, "dataslot", damage);
  // The sum is reached only when every key of both slot groups is lost.
  if (damage.charactersLost == kMainSlotCount + kStorageSlotCount) damage.characterRecords = Recovered::none;
  damage.poses = assessment.of(game, mainSlots, {"datapose"});
  // The stem `datastring` occurs in three groups, and the group tells them apart: keys 4 to 6
  // here, 1 and 2 in the account, 7 to 9 in the history.
  damage.colours = assessment.of(game, mainSlots, {"datastring"});
  damage.account = assessment.of(game, account, {"datastring"});
  damage.studio = assessment.of(game, studio, {"databg"});
  damage.history = assessment.of(game, history, {"dataexport", "datastring"});
}

void damageTold(GameState& game) {
  if (const platform::WriteResult result = game.platform.store().told(); !result.written) {
    game.platform.log("save failed: " + result.error);
  }
}

}  // namespace dollvane::records
