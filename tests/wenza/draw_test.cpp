/*
 * Plays the unit draw through its buttons with chosen random numbers and checks tiers, prices,
 * counters, saving and the reveal animation. Each pull takes two numbers from the device's queue,
 * first for the tier and then for the place in it, so the tests decide exactly which units come.
 */
#include <gmock/gmock.h>

#include <climits>

#include "records/save_store.h"
#include "state/numbers.h"
#include "support/game_test.h"
#include "wenza/catalogue.h"
#include "wenza/tiers.h"

namespace dollvane::wenza {
namespace {

/// A roll of 1 to 100 for the tier, and where in the tier the unit lies, from 0 to 1.
struct Pull {
  int roll;
  double place = 0;
};

class Draw : public tests::GameTest {
 protected:
  Draw() { run("newgame\nset gems 1000\ntap botbarhome.wenzabt\nsettle"); }

  /// Pulls that are not given bring unit 1, which every player owns.
  void draw(int count, std::vector<Pull> pulls = {}) {
    // `draw(10, {{1}})` becomes one roll of 1 and nine of 100. `count` should be 1 or 10, the
    // sizes of the two buttons' draws.
    pulls.resize(count, {100});
    for (const auto& [roll, place] : pulls) {
      // The middle of the roll's hundredth, 0.005 for 1 and 0.995 for 100, keeps rounding from
      // moving it into a neighbouring roll.
      device().nextRandoms.push_back((roll - 0.5) / 100);
      device().nextRandoms.push_back(place);
    }
    run(count == 1 ? "tap wenzamain.wenzabt1" : "tap wenzamain.wenzabt2");
  }

  std::string recordOf(int unit) {
    // A state of its own, because the lookup goes by the account's slot and writes udata, and the
    // game's own must stay as they are.
    GameState probe(device(), stage());
    probe.account.slot = unit;
    pickunitgo(probe);
    return probe.wenza.udata;
  }

  /// The number of frames until it is so.
  int waitFor(const std::string& what, const std::string& value) {
    int frames = 0;
    // Gives up after 500 frames, so a result of 500 means that the value did not come.
    for (; get(what) != value && frames < 500; ++frames) run("tick 1");
    return frames;
  }
};

TEST_F(Draw, RollsFallIntoTheirTiers) {
  // The first and last roll of each tier, with the lowest and highest place in it: 0.999 of the 20
  // units from 201 on gives 220.
  const struct {
    Pull pull;
    int tier, unit, points;
  } cases[] = {
      {{1}, 6, 401, 1000}, {{1, 0.999}, 6, 410, 1000}, {{2}, 5, 201, 100}, {{6, 0.999}, 5, 220, 100},
      {{7}, 4, 151, 20},   {{16, 0.999}, 4, 160, 20},  {{17}, 3, 101, 5},  {{36, 0.999}, 3, 110, 5},
      {{37}, 2, 51, 2},    {{66, 0.999}, 2, 60, 2},    {{67}, 1, 1, 1},    {{100, 0.999}, 1, 10, 1},
  };
  for (const auto& [pull, tier, unit, points] : cases) {
    SCOPED_TRACE(pull.roll);
    draw(1, {pull});
    EXPECT_EQ(game().wenza.wenzatype[1], tier);
    EXPECT_EQ(game().wenza.gshow[1], unit);
    EXPECT_EQ(game().wenza.wenzastars, points);
    run("settle\ntick 60");
    // Unit 1 is already owned, so no reveal opens that would have to be closed.
    if (unit != 1) run("tap revealgo.closebt");
    run("tick 12\ntap wenzaresultbts.returnbt\nsettle");
  }
  EXPECT_EQ(get("wenzamain.total6:text"), "6-Star Pulls: 2");
  EXPECT_EQ(get("wenzamain.collectedx:text"), "Collected 12/70");
  // Two pulls in each tier: 2 * (1000 + 100 + 20 + 5 + 2 + 1) = 2256.
  EXPECT_EQ(get("wenzamain.starsx.starsx:text"), "2,256");
}

TEST_F(Draw, TheHelpAndTheButtonsTellTheTruth) {
  run("tap wenzamain.helpbt");
  for (int tier = 1; tier <= kTierCount; ++tier) {
    EXPECT_EQ(get("wenzahelp.chance" + std::to_string(tier) + ":text"), std::to_string(kTiers[tier].percent) + "%");
    EXPECT_EQ(get("wenzahelp.points" + std::to_string(tier) + ":text"), addComma(kTiers[tier].starPoints));
  }
  const std::string help = get("wenzahelp.prices:text");
  run("tap wenzahelp.closebt");

  for (const auto& [pulls, button] : {std::pair{1, "wenzamain.wenzabt1"}, {10, "wenzamain.wenzabt2"}}) {
    const std::string price = get(std::string(button) + ".price:text");
    // The character after the price keeps a price of 10 from matching in 100.
    EXPECT_THAT(help, testing::ContainsRegex("costs? " + price + "[ .]"));
    const int before = game().account.gems;
    draw(pulls);
    EXPECT_EQ(std::to_string(before - game().account.gems), price);
    run("settle\ntick 120\ntap wenzaresultbts.returnbt\nsettle");
  }
}

TEST_F(Draw, OnlyTheFirstCopyIsNew) {
  draw(10, {{100}, {1}, {50}, {50}, {2}});
  // Here 2 marks a new unit and 1 one already owned: both rolls of 50 bring unit 51, and only the
  // first, card 3, is new.
  run("expect gnew1 1\nexpect gnew3 2\nexpect gnew4 1\nexpect unitx51 2\nexpect wenzarnd3 50\nexpect wenzaget3 51");
}

TEST_F(Draw, TheLastFiveOrSixStarPullIsAnnouncedNotTheRarest) {
  const struct {
    std::vector<Pull> pulls;
    const char* best;
  } cases[] = {{{{100}, {1}, {50}, {50}, {2}}, "2"}, {{{2}, {100}, {1}}, "3"}, {{{1}, {1}}, "3"}, {{{50}, {7}}, "1"}};
  // `best` is 3 for six stars, 2 for five and 1 if there is neither. In the first case the
  // five-star card 5 comes after the six-star card 2, so it is 2.
  for (const auto& [pulls, best] : cases) {
    SCOPED_TRACE(pulls.size());
    draw(10, pulls);
    EXPECT_EQ(get("wenzabest"), best);
    EXPECT_EQ(get("fadex.starx:frame"), best);
    run("settle\ntap skipbt\ntick 12\ntap wenzaresultbts.returnbt\nsettle");
  }
}

TEST_F(Draw, CountsStopAtTheLargestNumber) {
  AccountFields& account = game().account;
  const auto counts = {&account.stars, &account.totalpulls, &account.total6stars, &game().wenza.unitx[401]};
  // One below the limit, while the draw adds at least 2 to each count: two pulls of unit 401 and
  // ten pulls in all.
  for (int* count : counts) *count = INT_MAX - 1;
  draw(10, {{1}, {1}});
  for (const int* count : counts) EXPECT_EQ(*count, INT_MAX);
}

TEST_F(Draw, ACrashInTheTransitionKeepsPaymentAndPrizes) {
  draw(10, {{1}});
  // There is no `settle` before it, so the transition is still under way.
  device().restart();
  GameState loaded(device(), stage());
  records::loadall(loaded);
  EXPECT_EQ(loaded.account.gems, 900);
  // 1000 points for the six-star unit and 1 for each of the other nine.
  EXPECT_EQ(loaded.account.stars, 1009);
  EXPECT_EQ(loaded.wenza.unitx[401], 1);
}

TEST_F(Draw, TenKnownUnitsAreShownIn96Frames) {
  draw(10);
  waitFor("mapx", "9");
  EXPECT_EQ(waitFor("wenzaresultbts:visible", "1"), 96);
  run("expect skipbt:visible 0\nexpect wenzaresultbts.starsx.starsx:text +10");
}

TEST_F(Draw, NewAndRareUnitsStopTheShow) {
  // Card 4 is thus a known unit and stops the show only for its five stars. Card 2 stops it as
  // new, while card 3, the same unit again, does not.
  game().wenza.unitx[201] = 1;
  draw(10, {{100}, {50}, {50}, {2}, {100}, {100}, {100}, {100}, {100}, {1}});
  run("settle");
  const struct {
    const char *card, *effect, *isNew;
  } stops[] = {{"2", "star_normal", "1"}, {"4", "star_5", "0"}, {"10", "star_6", "1"}};
  for (const auto& [card, effect, isNew] : stops) {
    waitFor("revealgo:frame", "3");
    EXPECT_EQ(get("wenzashow"), card);
    EXPECT_EQ(get("@effect"), effect);
    EXPECT_EQ(get("revealgo.revealx.newx:visible"), isNew);
    EXPECT_EQ(game().wenza.unitstring, recordOf(game().wenza.gchar));
    // The first tap only brings the reveal to its end at frame 34; the second closes it.
    run("expect skipbt:visible 0\ntap revealgo.closebt\nexpect revealgo.revealx:frame 34");
    run("tap revealgo.closebt\nexpect revealgo:frame 2\nexpect wenzas:visible 1");
  }
  run("expect wenzaresultbts:visible 1\nexpect skipbt:visible 0\nexpect slot 1");
}

}  // namespace
}  // namespace dollvane::wenza
