#include "play/monkey.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>

#include "platform/curl_http.h"
#include "support/game_test.h"
#include "support/layouts.h"
#include "support/pictures.h"

namespace dollvane::play {
namespace {

class MonkeyOn : public testing::TestWithParam<tests::Device> {};

/// DOLLVANE_MONKEY_EVENTS asks for a longer run than the usual `usual`: some faults of the painter show only after
/// thousands of events, and some only on one CPU (`taskset -c 0`). DOLLVANE_MONKEY_SEED plays another game, and
/// DOLLVANE_MONKEY_AS_SHOWN=1 paints every frame and snaps what is dragged, as the window does.
int eventsAsked(int usual) {
  const char* asked = std::getenv("DOLLVANE_MONKEY_EVENTS");
  return asked && std::atoi(asked) > 0 ? std::atoi(asked) : usual;
}
std::uint64_t seedAsked(std::uint64_t usual) {
  const char* asked = std::getenv("DOLLVANE_MONKEY_SEED");
  return asked && *asked ? std::strtoull(asked, nullptr, 10) : usual;
}

INSTANTIATE_TEST_SUITE_P(EachLayout, MonkeyOn, tests::eachLayout());

TEST_P(MonkeyOn, ThePaintersAgreeAndTapsStillLeadHome) {
  const std::uint64_t seed = seedAsked(static_cast<std::uint64_t>(GetParam().layout));
  const bool asShown = std::getenv("DOLLVANE_MONKEY_AS_SHOWN") != nullptr;
  Player player({.device = {.seed = seed, .screen = GetParam().screen}, .paintsAsShown = asShown});
  ASSERT_NO_FATAL_FAILURE(tests::startIn(player, GetParam()));

  display::PlainPainter plain;
  int events = 0;
  monkey(player, eventsAsked(400), [&] {
    // Painting after every event piles up whatever the painter forgets to repaint; and as the window does with the
    // rest of a frame, it paints ahead what the rules expect next.
    const display::Image& painted = player.look();
    player.lookAhead(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    if (++events % 20 == 0) {
      const display::Image& truth = plain.paint(player.stage(), player.platform().screen().quality());
      EXPECT_EQ(tests::differingPixels(painted, truth), 0) << "after " << events << " events";
    }
    if (events % 100 == 0) goHome(player);
    return HasFailure();
  });
}

/// The real web client, with every reply held back a while, as a slow network does.
class Dawdler final : public platform::Http {
 public:
  void get(const std::string& url, const platform::Query& query,
           std::function<void(const platform::HttpReply&)> done) override {
    client_->get(url, query, [this, done = std::move(done)](const platform::HttpReply& reply) {
      held_.push_back({Clock::now() + std::chrono::milliseconds(30), reply, done});
    });
  }
  void poll() override {
    client_->poll();
    std::deque<Held> due;
    while (!held_.empty() && held_.front().until <= Clock::now()) {
      due.push_back(std::move(held_.front()));
      held_.pop_front();
    }
    for (const Held& reply : due) reply.done(reply.reply);
  }
  bool busy() const override { return client_->busy() || !held_.empty(); }

 private:
  using Clock = std::chrono::steady_clock;
  struct Held {
    Clock::time_point until;
    platform::HttpReply reply;
    std::function<void(const platform::HttpReply&)> done;
  };

  std::unique_ptr<platform::Http> client_ = platform::makeHttp();
  std::deque<Held> held_;
};

TEST(Monkey, PlaysTheSameGameOnTheSameSeedHoweverSlowTheService) {
  const auto play = [](std::function<std::unique_ptr<platform::Http>()> http) {
    Player player({.device = {.seed = 3, .screen = {270, 513}, .http = std::move(http)}});
    std::vector<std::vector<std::uint32_t>> screens;
    const auto shoot = [&] { screens.push_back(player.look().pixels); };
    // Frames pass while the feed is out.
    runScript(player, "newgame\ntap ui.mailbt\ntick 2");
    shoot();
    for (int round = 0; round < 3; ++round) {
      monkey(player, 300);
      shoot();
      goHome(player);
      shoot();
    }
    return screens;
  };
  const auto quick = play({});
  const auto slow = play([] { return std::make_unique<Dawdler>(); });
  ASSERT_EQ(quick.size(), slow.size());
  for (std::size_t screen = 0; screen < quick.size(); ++screen) EXPECT_TRUE(quick[screen] == slow[screen]) << screen;
}

TEST(Layout, TheWideOneCanBeLeftAgainOnANarrowScreen) {
  Player player({.device = {.screen = {480, 640}}});
  runScript(player, R"(newgame
tap ui.optionsbt
tap optionsx.optx.layoutbt2
tap optionsx.optx.ratiox.rightbt
expect layout 3
tap optionsx.closebt
tap ui.optionsbt
tap optionsx.optx.layoutbt1
expect layout 1)");
}

TEST(Monkey, ReachesEverySceneAndPageFromAFirstStart) {
  using enum SceneId;
  std::set<SceneId> scenesLeft = {title, home, featured, life, wenza, collection, results, studio};
  std::set<CustomizerPage> pagesLeft;
  for (int page = 1; page <= static_cast<int>(CustomizerPage::importExport); ++page)
    pagesLeft.insert(CustomizerPage{page});

  Player player({.device = {.screen = {100, 190}}});
  int events = 0;
  monkey(player, 50'000, [&] {
    player.game().account.gems = 100;  // Or a draw would wait for a whole advert to be watched.
    if (++events % 100 == 0) goHome(player);
    scenesLeft.erase(player.game().shell.mapx);
    pagesLeft.erase(player.game().editor.custpage);
    return scenesLeft.empty() && pagesLeft.empty();
  });
  EXPECT_THAT(scenesLeft, testing::IsEmpty());
  EXPECT_THAT(pagesLeft, testing::IsEmpty());
}

}  // namespace
}  // namespace dollvane::play
