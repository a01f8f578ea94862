/*
 * Checks that a game killed at any moment loses at most the step it was in. An unharmed game first
 * records the characters before each step. Then, round by round, a forked game plays the same
 * steps on a store of its own and is killed, and a restarted game must match the state before or
 * after the last step begun. A pipe tells the test how many steps that was.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

#include "platform/folders.h"
#include "support/game_test.h"

namespace dollvane {
namespace {

constexpr int kSteps = 12;

/// Every character of a game, main slots first.
std::vector<std::string> charactersOf(const GameState& game) {
  std::vector<std::string> characters(game.records.charstring.begin(), game.records.charstring.end());
  characters.insert(characters.end(), game.records.slotstring.begin(), game.records.slotstring.end());
  return characters;
}

/// Each step ends in one save. Edits take turns with swaps, which move two characters between the two kinds of slot.
std::string step(int number) {
  if (number % 2 == 0) return "tap ui.slotx1.bt\ntap ui.hairbt\ntap custx.asset3.rightbt\ntap custx.ui.closebt";
  return "tap ui.cpanel2.slotsbt\ntap slotsgo.swapbt\ntap slotsgo.mainslot1.bt\ntap slotsgo.slotx" +
         std::to_string(number) + ".bt\ntap slotsgo.closebt";
}

/// Plays the steps, writing a byte to `reports` before each, and then waits to be killed.
[[noreturn]] void playUntilKilled(const std::string& store, int reports) noexcept {
  // An exception here ends the process because of `noexcept`, and cannot unwind into the forked
  // copy of the test runner.
  play::Player player({.device = {.store = store}});
  play::runScript(player, "newgame");
  for (int number = 0; number < kSteps && write(reports, "", 1) == 1; ++number) play::runScript(player, step(number));
  close(reports);
  for (;;) pause();
}

TEST(Killed, EveryCharacterIsAsBeforeOrAfterTheLastSave) {
  std::vector<std::vector<std::string>> before;
  {
    play::Player unharmed;
    play::runScript(unharmed, "newgame");
    // One step more than the killed games play, so that there is also a state after their last
    // step.
    for (int number = 0; number <= kSteps; ++number) {
      before.push_back(charactersOf(unharmed.game()));
      play::runScript(unharmed, step(number));
      // A step that changed nothing would make before and after the same, and the comparison below
      // would prove less.
      ASSERT_FALSE(before.back() == charactersOf(unharmed.game())) << "step " << number << " changes nothing";
    }
  }

  for (int round = 0; round < kSteps; ++round) {
    const platform::TemporaryFolder store;
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) playUntilKilled(store.path(), reports[1]);
    // While the parent held this end open, the reads below would never see the end of the pipe.
    close(reports[1]);

    int begun = 0;
    char report = 0;
    while (begun <= round / 2 && read(reports[0], &report, 1) == 1) ++begun;
    // Later rounds strike later, both in steps and within a step: round 6 waits for four reports
    // and then for 22.2 ms.
    usleep(round * 3700);
    kill(game, SIGKILL);
    int status = 0;
    // The number of reports is final only once the game is dead; those still in the pipe are
    // counted next.
    waitpid(game, &status, 0);
    while (read(reports[0], &report, 1) == 1) ++begun;
    close(reports[0]);
    ASSERT_EQ(WTERMSIG(status), SIGKILL) << "the game ended by itself";

    play::Player restarted({.device = {.store = store.path()}});
    play::runScript(restarted, "tap opentouchx\nsettle\nexpect firsttime 2");
    const auto characters = charactersOf(restarted.game());
    // With five reports, step 4 was the last begun, so the characters must be those of `before[4]`
    // or `before[5]`.
    EXPECT_TRUE(characters == before[begun - 1] || characters == before[begun]) << "killed in step " << begun - 1;
  }
}

}  // namespace
}  // namespace dollvane
