/*
 * Feeds the two boards of the community page from stored text and checks what a player can do with
 * an entry. A full feed allows browsing, visiting and keeping a character in a slot. A feed
 * without whole records must leave those buttons without effect and the player's own character
 * unchanged.
 */
#include "community/community_test.h"
#include "state/character_fields.h"

namespace dollvane::community {
namespace {

class Boards : public CommunityTest {
 protected:
  /// The weekly board is all main character 2, and the creators' board all character 3.
  std::string fullFeed() {
    // Two dates come first, then the records of both boards, then one link for each entry of the
    // creators' board.
    std::string feed = "May¦June";
    for (const char* record : {"charstring2", "charstring3"}) {
      for (int entry = 1; entry <= kBoardLength; ++entry) feed += "¦" + get(record);
    }
    // The first entry's link is not a web address, and its visit must offer no link button. Going
    // left from there wraps to the last entry, whose link ends in 30.
    feed += "¦file:///etc/passwd";
    for (int entry = 2; entry <= kBoardLength; ++entry) feed += "¦https://example.org/" + std::to_string(entry);
    return feed;
  }
};

TEST_F(Boards, AnEntryCanBeBrowsedVisitedAndKept) {
  holdFeed(fullFeed(), "");
  run(R"(tap ui.fashionx.bt
settle
expect feattitle.datex:text Updated May
expect featbox.videobt:visible 0
tap featbox.rightbt
tap botfeat.gbt1
expect featbox.numx.numx:text #2
tap botfeat.gbt2
tap featbox.videobt
expect specialslot 1)");
  const std::string third = get("charstring3");
  EXPECT_EQ(get("videolinkx.charpreview.namex:text"), third.substr(0, third.find('|')));
  run(R"(expect videolinkx.linkbt:visible 0
expect videolinkx.chx:frame 3
tap videolinkx.closebt2
expect specialslot 1
expect @link
tap featbox.leftbt
tap featbox.videobt
tap videolinkx.linkbt
expect @link https://example.org/30
tap fslotx.bt
tap slotsgo.slotx4.bt
tap fbackbt
settle
expect slotmain 2
expect slot 4)");
  // Restarting shows that the kept character was stored and not just held in memory.
  restartToHome();
  EXPECT_EQ(get("slotstring4"), get("charstring3"));
  EXPECT_NE(get("charstring1"), get("charstring3"));
}

TEST_F(Boards, APlaceWithoutAWholeRecordOffersNothing) {
  const std::string mine = get("charstring1");
  // This many bars give the right number of fields, all of them empty, so counting fields alone
  // would let the record pass.
  const std::string nothingButBars(kCharacterFieldCount - 1, '|');
  for (const std::string& feed : {std::string(), "May¦June¦" + mine.substr(0, 300), "May¦June¦" + nothingButBars}) {
    holdFeed(feed, "");
    run(R"(tap ui.fashionx.bt
settle
expect featchar:visible 0
tap fslotx.bt
expect slotsgo:frame 2
tap botfeat.gbt2
tap featbox.videobt
expect videolinkx:frame 2
tap fbackbt
settle)");
    EXPECT_EQ(get("charstring1"), mine);
  }
}

}  // namespace
}  // namespace dollvane::community
