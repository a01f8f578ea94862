#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/folders.h"
#include "play/player.h"
#include "play/script.h"
#include "play/values.h"

namespace dollvane::shell {
namespace {

/// Plays the script, which ends in the background, reports on `done` and waits to be killed.
[[noreturn]] void playUntilKilled(const std::string& store, const std::string& script, int done) noexcept {
  play::Player player({.device = {.store = store}});
  play::runScript(player, script);
  if (write(done, "", 1) == 1) close(done);
  for (;;) pause();
}

/// Plays the script from a new game into the background, and kills the game there: the field is found again as the
/// script left it.
void expectKilledInTheBackgroundAsLeft(const std::string& script, const std::string& field) {
  const std::string played = "newgame\n" + script + "\nbackground";
  play::Player unharmed;
  play::runScript(unharmed, played);
  play::Player untouched;
  play::runScript(untouched, "newgame");
  ASSERT_NE(play::valueOf(unharmed, field), play::valueOf(untouched, field)) << "the script changes nothing";

  const platform::TemporaryFolder store;
  int done[2];
  ASSERT_EQ(pipe(done), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) playUntilKilled(store.path(), played, done[1]);
  close(done[1]);
  char report = 0;
  ASSERT_EQ(read(done[0], &report, 1), 1);
  close(done[0]);
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  play::Player restarted({.device = {.store = store.path()}});
  play::runScript(restarted, "tap opentouchx\nsettle\ntap touchx\ntap touchx\nsettle\nexpect mapx 4");
  EXPECT_EQ(play::valueOf(restarted, field), play::valueOf(unharmed, field));
}

TEST(Lifecycle, WhatThePlayerChangedOutlivesAKillInTheBackground) {
  const struct {
    const char* script;
    const char* field;
  } cases[] = {
      // Only the account record holds a setting, and it waits for the next forced write.
      {"tap ui.optionsbt\ntap optionsx.optx.bgmdownbt", "musicvolume"},
      // A step lives in the working character until the page is left.
      {"tap ui.upperbt\ntap custx.ui.rightbt\ntap custx.asset1.rightbt", "glove1x"},
  };
  for (const auto& [script, field] : cases) {
    SCOPED_TRACE(script);
    expectKilledInTheBackgroundAsLeft(script, field);
  }
}

}  // namespace
}  // namespace dollvane::shell
