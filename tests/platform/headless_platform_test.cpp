/*
 * Checks that the headless platform's log stays bounded, both in its number of lines and in the
 * length of each.
 */
#include "platform/headless/headless_platform.h"

#include <gmock/gmock.h>

#include "support/game_test.h"

namespace dollvane::platform {
namespace {

using testing::AllOf;
using testing::Each;
using testing::EndsWith;
using testing::SizeIs;
using testing::StartsWith;

TEST(HeadlessPlatform, KeepsATailOfTheLogWithLongLinesCutShort) {
  HeadlessPlatform device;
  for (std::size_t line = 1; line <= HeadlessPlatform::kLogLinesKept + 500; ++line) device.log(std::to_string(line));
  device.log(std::string(300'000, 'x'));
  ASSERT_THAT(device.logLines, SizeIs(HeadlessPlatform::kLogLinesKept));
  EXPECT_EQ(device.logLines.front(), "502");
  EXPECT_THAT(device.logLines.back(),
              AllOf(SizeIs(HeadlessPlatform::kLongestLogLine + 3), StartsWith("xxx"), EndsWith("...")));
}

using LongRun = tests::GameTest;

TEST_F(LongRun, TheFeedIsLoggedByItsSize) {
  run("newgame\ntap ui.mailbt\nsettle\nrestart\ntap opentouchx\nsettle\ntap touchx\ntap touchx\nsettle\nexpect mapx 4");
  // The feed must be longer than a log line may be, or the check below would prove little.
  ASSERT_GT(game().community.savefeat.size(), HeadlessPlatform::kLongestLogLine);
  EXPECT_THAT(device().logLines, Each(SizeIs(testing::Lt(200u))));
}

}  // namespace
}  // namespace dollvane::platform
