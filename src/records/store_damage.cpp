#include "records/store_damage.h"

#include <algorithm>
#include <set>

#include "platform/platform.h"
#include "platform/store.h"
#include "records/store_layout.h"

namespace dollvane::records {
namespace {

struct Assessment {
  const platform::Store& store;
  std::set<std::string> fromCopy;

  Recovered of(const std::string& key) const {
    if (!store.get(key)) return Recovered::lost;
    return fromCopy.contains(key) ? Recovered::fromCopy : Recovered::whole;
  }

  /// The worst of the keys whose names start with one of `stems`; `none` when not one of them came back.
  Recovered of(GameState& game, StoreGroup group, std::initializer_list<std::string_view> stems) const {
    Recovered worst = Recovered::whole;
    bool anyBack = false;
    for (const StoreKey& key : storeKeys(game, group)) {
      const bool named = std::ranges::any_of(stems, [&](std::string_view stem) { return key.name.starts_with(stem); });
      if (!named) continue;
      const Recovered recovered = of(key.name);
      worst = std::max(worst, recovered);
      anyBack = anyBack || recovered != Recovered::lost;
    }
    return anyBack ? worst : Recovered::none;
  }

  void countCharacters(GameState& game, StoreGroup group, std::string_view stem, StoreDamage& damage) const {
    for (const StoreKey& key : storeKeys(game, group)) {
      if (!key.name.starts_with(stem)) continue;
      const Recovered recovered = of(key.name);
      const int members = static_cast<int>(key.members.size());
      if (recovered != Recovered::lost) damage.characters += members;
      if (recovered == Recovered::fromCopy) damage.charactersFromCopy += members;
      damage.characterRecords = std::max(damage.characterRecords, recovered);
    }
  }
};

}  // namespace

void assessDamage(GameState& game) {
  const platform::Store& store = game.platform.store();
  if (!store.opening().damaged) return;
  const Assessment assessment{store, {store.opening().fromCopy.begin(), store.opening().fromCopy.end()}};
  StoreDamage& damage = game.records.damage;
  damage = {.untold = Flag::on, .fileSetAside = flagIf(!store.opening().setAside.empty())};
  using enum StoreGroup;
  assessment.countCharacters(game, mainSlots, "datachar", damage);
  assessment.countCharacters(game, storageSlots, "dataslot", damage);
  if (damage.characters == 0) damage.characterRecords = Recovered::none;
  damage.poses = assessment.of(game, mainSlots, {"datapose"});
  damage.colours = assessment.of(game, mainSlots, {"datastring"});
  damage.account = assessment.of(game, account, {"datastring"});
  damage.studio = assessment.of(game, studio, {"databg"});
  damage.history = assessment.of(game, history, {"dataexport", "datastring"});
}

}  // namespace dollvane::records
