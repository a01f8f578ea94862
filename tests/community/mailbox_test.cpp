/*
 * Claims gifts from a stored feed in many ways and checks that each pays once at most, and only a
 * valid sum. The feed starts with the number of gifts, followed by their id, a number, gems,
 * title, text, date and link, divided by bars. A gift pays on cancelling, or on coming back to the
 * game after following its link. The helpers close the window that announces a gain, so that the
 * next tap reaches the mailbox.
 */
#include "community/community_test.h"
#include "records/save_store.h"

namespace dollvane::community {
namespace {

class Mailbox : public CommunityTest {
 protected:
  void openWith(const std::string& gifts) {
    holdFeed("", gifts);
    run("tap ui.mailbt\ntick 6");
  }

  // Row 1 is the newest gift, which is the last one in the feed.
  void press(const std::string& button, int row = 1) {
    run("tap mailbox.giftx" + std::to_string(row) + ".claimbt\ntick 6\ntap mailbox.linkgo." + button);
    dismissGain();
  }

  void comeBack() {
    run("background\nforeground");
    dismissGain();
  }

  void dismissGain() {
    // Frame 2 is the closed window, so nothing is tapped when nothing was paid.
    if (get("getgemsgo:frame") != "2") run("tick 15\ntap getgemsgo.closebt\ntick 15");
  }
};

TEST_F(Mailbox, AGiftPaysOnceHoweverItIsClaimed) {
  const struct {
    const char* story;
    std::function<void()> act;
    int paid;
  } cases[] = {
      {"cancel twice", [&] { press("cancelbt"), press("cancelbt"); }, 50},
      {"a link alone", [&] { press("linkbt"); }, 0},
      {"a link twice", [&] { press("linkbt"), comeBack(), press("linkbt"), comeBack(); }, 50},
      {"a link, then cancel", [&] { press("linkbt"), press("cancelbt"), comeBack(); }, 50},
      {"another award between", [&] { press("linkbt"), run("set getgemsx 2000"), comeBack(); }, 50},
      {"a closed mailbox", [&] { press("linkbt"), run("tap mailbox.closebt"), comeBack(); }, 50},
  };
  // Claims outlast a restart, so each case needs an id not used before.
  int id = 0;
  for (const auto& [story, act, paid] : cases) {
    SCOPED_TRACE(story);
    const std::string gift = "1¦" + std::to_string(++id) + "|1|50|Hello|A gift|1 May|https://example.org/gift";
    run("set gems 0");
    openWith(gift);
    act();
    EXPECT_EQ(game().account.gems, paid);
    EXPECT_EQ(get("mailbox.giftx1.claimbt:frame"), paid ? "2" : "1");

    // What a crash would leave, before anything else is stored: never the gems without the flag.
    GameState reloaded(device(), stage());
    records::loadall(reloaded);
    EXPECT_EQ(reloaded.community.gift[id], paid ? GiftState::claimed : GiftState::open);

    restartToHome();
    openWith(gift);
    // For the link alone, still unpaid, this pays the 50; in the other cases the gift is already
    // claimed and adds nothing. All therefore end at 50.
    press("cancelbt");
    run("expect gems 50\ntap mailbox.closebt2");
  }
}

TEST_F(Mailbox, OddGiftsPayNothingTwiceAndOpenNothingLocal) {
  // From the newest, the rows are ids 201 and 0, which pay nothing, and then the two gifts with id
  // 9, which pay 5 between them. Row 3 is the twin with the local link, so its link button must be
  // hidden.
  openWith("4¦9|1|5|Twin¦9|99|5|Twin|||file:///etc/passwd¦0|1|70¦201|1|70|Far|||https://example.org/far");
  press("linkbt", 1);
  comeBack();
  for (int row = 1; row <= 4; ++row) press("cancelbt", row);
  run("expect gems 5\ntap mailbox.giftx3.claimbt\nexpect mailbox.linkgo.linkbt:visible 0");
}

TEST_F(Mailbox, AGiftPaysAWholeNumberOfGemsFromOneToAMillionOrNothing) {
  const std::pair<const char*, int> cases[] = {
      {"-500", 0}, {"3e9", 0}, {"2147483647", 0}, {"0", 0}, {"1000001", 0}, {"12abc", 0},          {"+5", 0},
      {"05", 0},   {"5.9", 0}, {"0x10", 0},       {"", 0},  {" 7 ", 7},     {"1000000", 1'000'000}};
  int id = 0;
  for (const auto& [gems, paid] : cases) {
    SCOPED_TRACE(gems);
    const std::string gift = std::to_string(++id) + "|1|" + gems + "|Hello|A gift|1 May|https://example.org/gift";
    run("set gems 10");
    // Two gifts offer the same sum, one claimed by link and one by cancelling, so a valid 7 takes
    // the gems from 10 to 24.
    openWith("2¦" + gift + "¦" + std::to_string(++id) + "|1|" + gems + "|Again|||https://example.org/again");
    EXPECT_EQ(get("mailbox.giftx1.claimbt:frame"), paid ? "1" : "2");
    press("linkbt", 1);
    comeBack();
    press("cancelbt", 2);
    EXPECT_EQ(get("@link"), "https://example.org/again");
    EXPECT_EQ(game().account.gems, 10 + 2 * paid);
    run("tap mailbox.closebt");
  }
}

TEST_F(Mailbox, PagesRunFromTheNewestGiftAndWrap) {
  // The feed announces 14 gifts but holds 15, and the last is left out. With six to a page the
  // first shows 14 to 9 and the third only 2 and 1.
  std::string gifts = "14";
  for (int id = 1; id <= 15; ++id) gifts += "¦" + std::to_string(id);
  openWith(gifts);
  run(R"(expect char:visible 0
expect giftidx11 11
expect mailbox.giftx1.idx:text 14
tap mailbox.leftbt
expect mailbox.mailpagex.pagex:text 3/3
expect mailbox.giftx2.idx:text 1
expect mailbox.giftx3:visible 0
tap mailbox.rightbt
expect mailbox.giftx6.idx:text 9
tap mailbox.closebt
expect char:visible 1)");
}

}  // namespace
}  // namespace dollvane::community
