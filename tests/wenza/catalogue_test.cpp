/*
 * Walks through the unit numbers, edges included, and checks which of them yield a full character
 * record.
 */
#include "wenza/catalogue.h"

#include <algorithm>

#include "records/started_game.h"
#include "state/text.h"

namespace dollvane::wenza {
namespace {

using Units = records::StartedGame;

TEST_F(Units, TheFirstNumbersOfEachTierHoldCharacters) {
  const std::pair<int, int> filled[] = {{1, 10}, {51, 60}, {101, 110}, {151, 160}, {201, 220}, {401, 410}};
  for (int unit = 0; unit <= 601; ++unit) {
    // Set anew each time, so that a unit for which nothing is written, such as 0 or 601, still
    // shows "old".
    game.wenza.udata = "old";
    game.account.slot = unit;
    pickunitgo(game);
    if (std::ranges::any_of(filled, [&](auto range) { return unit >= range.first && unit <= range.second; })) {
      EXPECT_EQ(getMatchCount(game.wenza.udata, kBar), 1036) << unit;
    } else {
      EXPECT_EQ(game.wenza.udata, unit == 0 || unit == 601 ? "old" : "string") << unit;
    }
  }
}

}  // namespace
}  // namespace dollvane::wenza
