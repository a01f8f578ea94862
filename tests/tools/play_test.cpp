/*
 * Runs short scripts against a game on a test device and checks their output, their effects and
 * their error messages.
 */
#include <gmock/gmock.h>

#include "support/board.h"
#include "support/canned_server.h"
#include "support/game_test.h"

namespace dollvane::play {
namespace {

class PlayTool : public tests::GameTest {
 protected:
  display::Clip& board = tests::addBoard(stage());
};

TEST_F(PlayTool, ATapOnAPathFindsThePartOfItsShapeThatCanBeTouched) {
  for (const std::string name : {"redbt", "cornerbt", "halfbt", "edgebt"}) {
    int presses = 0;
    board[name].onPress([&] { ++presses; });
    run("tap board." + name);
    EXPECT_EQ(presses, 1) << name;
  }
}

TEST_F(PlayTool, TheLastArgumentRunsToTheEndOfTheLine) {
  device().clipboard = "!";
  // Only the line's end is cut off: the value keeps its double space, its # and its trailing
  // space, but not the \r. A `set` or `expect` without a value means the empty text.
  EXPECT_EQ(run("# a comment\n\nset namex Poppy  #1 \r\nget namex\nset namex\nexpect namex"), "Poppy  #1 \n");
  // "a bc" loses its c to the backspace, and the clipboard's "!" is pasted after "a b".
  EXPECT_EQ(run("tap board.input\ntype a bc\nkey backspace\npaste\nget board.input:text"), "a b!\n");
  EXPECT_TRUE(device().screen().keyboardWanted());

  // Hiding the parent must also take the keyboard from the input inside it.
  board.hide();
  run("tick 1\nexpect board.input:visible 0");
  EXPECT_FALSE(device().screen().keyboardWanted());
}

TEST_F(PlayTool, TheFirstLineThatFailsIsNamedAndEndsTheScript) {
  const std::pair<std::string, std::string> cases[] = {
      {"jump", "there is no command jump"},
      {"tick", "an argument is missing"},
      {"tick 3x", "\"3x\" is not a number that fits here"},
      {"release now", "there are too many arguments"},
      {"tap board.nobt", "there is no object board.nobt"},
      {"tap board.awaybt", "board.awaybt has no shape on the screen"},
      {"get gemz", "there is no field gemz"},
      {"expect gems 70", "it is \"7\""},
      {"expect gems", "it is \"7\""},
  };
  for (const auto& [line, why] : cases) {
    const std::string script = "set gems 7\n" + line + "\nset gems 8";
    EXPECT_THAT([&] { run(script); }, testing::ThrowsMessage<std::runtime_error>("line 2: " + line + ": " + why));
    // 7 shows that the first line took effect and that the third was not reached.
    EXPECT_EQ(get("gems"), "7");
  }
}

TEST_F(PlayTool, SettleWaitsForRepliesAndNoFrameRunsAtRateZero) {
  const tests::CannedServer server(tests::CannedServer::reply(200, "hello"));
  std::string body;
  device().http().get(server.url(), {}, [&](const platform::HttpReply& reply) { body = reply.body; });
  run("settle");
  EXPECT_EQ(body, "hello");

  // Added after `settle`, so that no frame run there can fail the test.
  stage().ticks.add("test", [] { FAIL() << "a frame ran"; });
  device().screen().setFrameRate(0);
  run("tick 3");
}

}  // namespace
}  // namespace dollvane::play
