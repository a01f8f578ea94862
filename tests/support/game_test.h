#pragma once

#include <gtest/gtest.h>

#include "play/player.h"
#include "play/script.h"
#include "play/values.h"

namespace dollvane::tests {

/// The whole game, just started on an empty store.
///
///     using Hair = tests::GameTest;
///     TEST_F(Hair, OpensFromTheToolBar) {
///       run("newgame\ntap ui.hairbt");
///       EXPECT_EQ(get("custx:visible"), "1");
///     }
class GameTest : public testing::Test {
 protected:
  explicit GameTest(play::PlayerOptions options = {}) : player(std::move(options)) {}

  /// Commands of dollvane-play, one a line. A line that fails ends the test.
  std::string run(const std::string& script) { return play::runScript(player, script); }
  std::string get(std::string_view what) { return play::valueOf(player, what); }

  GameState& game() { return player.game(); }
  display::Stage& stage() { return player.stage(); }
  /// What was played, copied, opened and logged, and the next random numbers.
  platform::HeadlessPlatform& device() { return player.platform(); }

  play::Player player;
};

}  // namespace dollvane::tests
