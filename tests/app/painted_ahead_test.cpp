#include <gtest/gtest.h>

#include <chrono>
#include <tuple>

#include "play/aim.h"
#include "play/player.h"
#include "play/script.h"
#include "records/character_record.h"
#include "support/pictures.h"

namespace dollvane::app {
namespace {

using Clock = std::chrono::steady_clock;

/// A new game at home.
struct Home {
  Home() { play::runScript(player, "newgame"); }

  /// Frames with nothing to do, each of which paints ahead for as long as it needs.
  void idle() {
    for (int frame = 0; frame < 3; ++frame) {
      player.tick();
      player.look();
      player.lookAhead(Clock::now() + std::chrono::seconds(10));
    }
  }
  /// Until what the tap opens is in place, as far as the first frame that shows it.
  void tap(std::string_view path) {
    player.tap(play::aimAt(player.clip(path)).value());
    player.look();
    while (player.fading()) {
      player.tick();
      player.look();
    }
  }
  int fromPlain() {
    return tests::differingPixels(player.look(), plain.paint(player.stage(), player.platform().screen().quality()));
  }

  play::Player player;
  display::PlainPainter plain;
};

TEST(PaintingAheadAtHome, TheCostliestTapsShowWhatWasPaintedAhead) {
  struct Case {
    const char* tap;
    std::uint64_t shown;
  };
  // All the presets page's cards, and as many of the life scene's dolls as the memory bound leaves room for.
  for (const auto& [path, shown] : {Case{"ui.presetsbt", 8}, Case{"botbarhome.lifebt", 4}}) {
    Home home;
    const GameState& game = home.player.game();
    const auto working = [&] {
      return std::tuple(records::writeCharacter(game.character), game.records.chartype, game.account.slot);
    };
    const auto before = working();
    home.idle();
    ASSERT_EQ(home.player.hits().ahead, 0u) << path;
    // Placing other characters ahead leaves the one being worked on, and where it is saved, as they were.
    EXPECT_EQ(working(), before) << path;
    home.tap(path);
    EXPECT_GE(home.player.hits().ahead, shown) << path;
    EXPECT_EQ(home.fromPlain(), 0) << path;
  }
}

TEST(PaintingAheadAtHome, ThePresetsPageOpensOnTheScreenThatItShowedLast) {
  Home home;
  home.idle();
  home.tap("ui.presetsbt");
  home.tap("custx.presetrightbt");
  home.tap("custx.ui.closebt");
  home.idle();
  home.tap("ui.presetsbt");
  // The first category has four more.
  EXPECT_EQ(home.player.hits().ahead, 12u);
  EXPECT_EQ(home.fromPlain(), 0);
}

TEST(PaintingAheadInTheDraw, TheSkipShowsEachDrawsCardsAsTheyWerePaintedAhead) {
  Home home;
  play::runScript(home.player, "set gems 1000\ntap botbarhome.wenzabt\nsettle");
  // Two draws of the lowest tier, each of ten units that differ, and the second in the opposite order; the skip comes
  // before the show reaches a new one, which would hold it up.
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again);
    for (int pull = 0; pull < 10; ++pull) {
      home.player.platform().nextRandoms.push_back(0.995);
      home.player.platform().nextRandoms.push_back(((again ? 9 - pull : pull) + 0.5) / 10);
    }
    play::runScript(home.player, again ? "tap wenzaresultbts.wenzabt\nsettle" : "tap wenzamain.wenzabt2\nsettle");
    // Placing the cards ahead leaves the game as it was: the working character, and the slot that is saved to.
    const GameState& game = home.player.game();
    const Character character = game.character;
    const int slot = game.account.slot;
    home.idle();
    ASSERT_NE(home.player.stage().ahead().find("resultsahead1"), nullptr);
    EXPECT_EQ(game.character, character);
    EXPECT_EQ(game.account.slot, slot);
    const std::uint64_t before = home.player.hits().ahead;
    home.tap("skipbt");
    EXPECT_GE(home.player.hits().ahead - before, 6u);
    EXPECT_EQ(home.fromPlain(), 0);
    home.idle();
  }
}

}  // namespace
}  // namespace dollvane::app
