/*
 * Plays rewarded videos and interstitials against a pretend advert service whose faults the tests
 * can set. Videos go through the home page's own buttons, while interstitials come from calling
 * checkshowad directly. Gems are the measure of whether an advert paid, and the frames of the
 * clips show whether the home page is usable again.
 */
#include <gmock/gmock.h>

#include <limits>

#include "home/home.h"
#include "support/game_test.h"

namespace dollvane::home {
namespace {

using Faults = platform::HouseAdverts::Faults;
using Adverts = tests::GameTest;

// Five ticks start the video but do not finish it; the tests add 170 more to reach its end.
constexpr char kStartVideo[] = "tap ui.gemsbt.bt\ntap watchadgo.startadbt\ntick 5\n";
// Going away and back begins a new visit, which renews the offer.
constexpr char kComeHomeAgain[] = "tap botbarhome.lifebt\nsettle\ntap botbarhome.homebt\nsettle\n";

TEST_F(Adverts, AVideoPaysOnlyWhenWatchedToItsEndAndOncePerVisit) {
  run("newgame");
  run(std::string(kStartVideo) + "tap advertx.closebt\ntick 200\nexpect gems 0\nexpect char:visible 1");
  run(std::string(kStartVideo) + "tick 170\nexpect gems 2000\ntap getgemsgo.closebt\ntick 10");
  run(std::string(kStartVideo) + "expect advertx:frame 1\nexpect watchadgo.spentx:visible 1\ntap watchadgo.closebt2");
  run(std::string(kComeHomeAgain) + kStartVideo + "tick 170\nexpect gems 4000");
}

TEST_F(Adverts, AVideoThatFailsPaysNothingAndLeavesTheHomeUsable) {
  const struct {
    Faults faults;
    bool offerStaysOpen;
    bool mayTryAgain;
  } cases[] = {
      {{.noService = true}, true, false},        {{.noNetwork = true}, true, false},
      {{.noRewardedVideos = true}, true, false}, {{.loadError = 3}, false, false},
      {{.failToShow = true}, false, true},
  };
  run("newgame");
  // Each case comes home anew, so that an offer used up by the previous fault does not decide the
  // result.
  for (const auto& [faults, offerStaysOpen, mayTryAgain] : cases) {
    SCOPED_TRACE(game().home.showad);
    device().adverts().faults = faults;
    run(std::string(kComeHomeAgain) + kStartVideo + "tick 170\nexpect gems 0");
    EXPECT_EQ(get("adready") == "2" && get("adcomplete") == "1", mayTryAgain);
    if (offerStaysOpen) run("tap watchadgo.closebt");
    run("expect watchadgo:frame 2\nexpect char:visible 1");
  }
  EXPECT_THAT(device().logLines, testing::IsSupersetOf({"Error3", "Reward Video Ads not supported"}));
}

TEST_F(Adverts, TheTwelfthStepAndEveryTenthAfterItBringAnInterstitial) {
  run("newgame");
  // Counting starts at 2, so step 12 is the eleventh call here and step 22 the twenty-first.
  for (int step = 2; step <= 22; ++step) {
    checkshowad(game());
    EXPECT_EQ(get("adload:frame"), step == 12 || step == 22 ? "2" : "1") << step;
    run("tick 100");
  }
  // Two interstitials at 300 gems each.
  EXPECT_EQ(game().account.gems, 600);
}

TEST_F(Adverts, AnInterstitialPaysWhenItHasLoaded) {
  const struct {
    Faults faults;
    // An advert that loads but fails to show still pays 300; one that never loaded pays nothing.
    int gems;
  } cases[] = {{{.failToShow = true}, 300}, {{.loadError = 1}, 0}, {{.noService = true}, 0}};
  run("newgame");
  for (const auto& [faults, gems] : cases) {
    device().adverts().faults = faults;
    // With the count at 1 the very next call brings the interstitial, and the count starts over at
    // 10.
    run("set gems 0\nset showad 1");
    checkshowad(game());
    run("tick 3\nexpect adload:frame 1\nexpect showad 10");
    EXPECT_EQ(game().account.gems, gems);
  }
}

TEST_F(Adverts, AnAwardStopsAtTheLargestCount) {
  run("newgame");
  // Only 5 gems fit below the limit, so adding 2000 must stop there and not overflow.
  game().account.gems = std::numeric_limits<int>::max() - 5;
  getgems(game(), 2000);
  EXPECT_EQ(game().account.gems, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace dollvane::home
