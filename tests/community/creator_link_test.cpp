/*
 * Follows a preset's channel button to its creator's link and back, and checks that the editor is
 * as it was. The same commands open the link in both tests, once at the default screen and once at
 * four to three with the second layout. Each way out is tried: closing, following the link and
 * declining.
 */
#include "records/built_in.h"
#include "support/game_test.h"

namespace dollvane::community {
namespace {

using CreatorLink = tests::GameTest;

/// Applies the first preset with a channel, and opens its link.
constexpr char kOpenChannel[] = R"(tap ui.presetsbt
tap custx.mainpresetbt
tap custx.presetpages.presetbt12
tap custx.presetbt1
tap custx.confirmation.confirmbt
tap custx.channelbt)";

TEST_F(CreatorLink, APresetOffersItsChannelAndTheEditorIsAsItWasAfterwards) {
  const std::string& art = records::artFolder(game());
  // Buttons count from 1 and these tables from 0, so section 11, row 0 is what presetbt12 and
  // presetbt1 choose.
  const records::TableRow& creator = records::builtInSections(art, "presets").at(11).rows.at(0);
  const std::string& record = records::builtInCharacter(art, creator.name);

  run("newgame\n" + std::string(kOpenChannel) + "\nexpect custx:visible 0\nexpect specialslot 1");
  EXPECT_EQ(get("videolinkx.charpreview.namex:text"), record.substr(0, record.find('|')));

  // Closing must open nothing, hence the empty @link, before the second visit follows it.
  run("tap videolinkx.closebt\nexpect specialslot 1\nexpect @link\ntap custx.channelbt\ntap videolinkx.linkbt");
  EXPECT_EQ(get("@link"), creator.rest);
  run("expect custx:visible 1\nexpect char:visible 1\nexpect specialslot 1");
}

TEST(CreatorLinkAtFourToThree, NotNowLeavesTheEditorAsItWas) {
  play::Player player({.device = {.screen = {1024, 768}}});
  play::runScript(player, R"(newgame
tap ui.optionsbt
tap optionsx.optx.layoutbt2
tap optionsx.closebt
expect layout 2)");
  // The line break that opens this text ends the last command of kOpenChannel, which has none of
  // its own.
  play::runScript(player, std::string(kOpenChannel) + R"(
tick 20
tap videolinkx.closebt2
expect videolinkx:frame 2
expect custx:visible 1
expect hideui 1)");
}

}  // namespace
}  // namespace dollvane::community
