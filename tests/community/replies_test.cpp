/*
 * Drives the game by scripted taps against small local servers with prepared answers, then checks
 * what was stored, shown and sent. Where the answer matters, a test puts the address of its server
 * into the settings, taps, mostly through failsAfter, and reads the game's values back. A server
 * has to live as long as the taps that reach it, so it is declared in the block or loop pass that
 * uses it. The same broken answers go to the feed, the version, the upload and the download, since
 * each has to report them as a failure.
 */
#include <gmock/gmock.h>

#include "community/community_test.h"
#include "shell/word_filter.h"
#include "state/character_fields.h"
#include "state/random.h"

namespace dollvane::community {
namespace {

using tests::CannedServer;

constexpr char kOpenExchange[] = "tap ui.profilebt\ntap custx.importexportbt";

class Replies : public CommunityTest {
 protected:
  /// What no request can take for an answer.
  static std::vector<std::string> broken() {
    // In order: no bytes at all, a body shorter than its announced length, an error status around
    // fields that would otherwise do, a page instead of JSON, JSON that is no object, a byte that
    // is not UTF-8, and nesting 200,000 deep, which would exhaust the stack of a parser that
    // recursed without a limit.
    return {"",
            "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"code\": 9",
            CannedServer::reply(500, R"({"code": 9, "Featured": "", "Gifts": "0", "message": "down"})"),
            ok("<html>Sign in to this network</html>"),
            ok("null"),
            ok("{\"code\": \"\xff\"}"),
            ok(std::string(200'000, '['))};
  }

  /// Taps, and waits until the overlay has gone. Says whether the player was told of a failure.
  bool failsAfter(const std::string& taps) {
    // The ticks come before the taps because the result is only whether the notice is playing: one
    // still running from an earlier call would count as a failure of this one.
    run("tick 150\n" + taps + "\nsettle\nexpect fadex:frame 2");
    return stage()["comingsoon"].playing();
  }
};

TEST_F(Replies, ABadFeedKeepsTheStoredOneAndIsAskedForAgain) {
  std::vector<std::string> answers = broken();
  // Well-formed JSON that is still no feed: a missing Gifts, values of the wrong type, and two
  // Featured texts with a bar beside the broken bar.
  for (const char* body : {R"({"Featured": "a"})", R"({"Featured": 1, "Gifts": ["0"]})",
                           R"({"Featured": "a|¦|b", "Gifts": "0"})", R"({"Featured": "a|¦", "Gifts": "0"})"}) {
    answers.push_back(ok(body));
  }
  const CannedServer version(ok(R"({"code": "7.9"})"));
  game().settings.feedVersionUrl = version.url();
  game().community.savefeat = "old";
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer.substr(0, 200));
    const CannedServer feed(answer);
    game().settings.feedUrl = feed.url();
    EXPECT_TRUE(failsAfter("tap ui.mailbt"));
    // savedb has to stay 0 although the version was read well. Had the failed feed left a 7 there,
    // the next tap would take the stored feed for current and not ask again.
    run("expect mailbox:frame 2\nexpect savedb 0\nexpect savefeat old");
  }

  const CannedServer feed(ok(R"({"Featured": "May", "Gifts": "2000000000¦1|1|5|<b>Hi</b>"})"));
  game().settings.feedUrl = feed.url();
  EXPECT_FALSE(failsAfter("tap ui.mailbt"));
  // The markup in the title is shown as plain characters, not interpreted.
  run("expect maxgifts 1\nexpect mailbox.giftx1.titlex:text <b>Hi</b>");

  restartToHome();
  game().settings.feedVersionUrl = version.url();
  game().settings.feedUrl = feed.url();
  // Version "7.9" is kept as the whole number 7.
  run("tap ui.mailbt\nsettle\nexpect savedb 7\nexpect date1 May\nexpect mailbox.giftx1.gemsx:text 5");
  // One request over both openings: after the restart the stored 7 still matches the version, so
  // the saved feed is shown without fetching it again.
  EXPECT_EQ(feed.requests().size(), 1u);
}

TEST_F(Replies, ABadVersionOpensNothingButOneWithoutANumberOpensTheStoredFeed) {
  for (const std::string& answer : broken()) {
    SCOPED_TRACE(answer.substr(0, 200));
    const CannedServer server(answer);
    game().settings.feedVersionUrl = server.url();
    EXPECT_TRUE(failsAfter("tap ui.fashionx.bt"));
    run("expect mapx 4\nexpect checkdb 1");
  }
  // Both bodies are sound JSON without a number for a version. That is no failure, so the mailbox
  // opens on what is stored, here nothing. checkdb is set back to 1 before each tap so that the
  // second body is asked for like the first.
  for (const char* body : {"[3]", R"({"code": {}})"}) {
    const CannedServer server(ok(body));
    game().settings.feedVersionUrl = server.url();
    EXPECT_FALSE(failsAfter("set checkdb 1\ntap ui.mailbt"));
    run("expect mailbox.emptyx:visible 1\ntap mailbox.closebt");
  }
}

TEST_F(Replies, TheOverlayTakesEveryTouchUntilASlowRequestEnds) {
  {
    // Without an answer the request stays open, so the second and third tap fall on the overlay
    // and neither changes the scene nor opens the mailbox.
    const CannedServer silent(std::nullopt);
    game().settings.feedVersionUrl = silent.url();
    run("tap ui.mailbt\ntick 100\ntap ui.mailbt\ntap botbarhome.lifebt\nexpect goscene 0\nexpect mailbox:frame 2");
  }
  // The silent server is gone with the block above, so settle can see the request end. The same
  // tap that was swallowed before now works.
  run("settle\nexpect checkdb 1\ntap botbarhome.lifebt\nsettle\nexpect mapx 6");
}

TEST_F(Replies, OnlyAnUploadThatWasTakenLeavesAnIdAndAHistoryEntry) {
  std::vector<std::string> answers = broken();
  // An upload needs an object in return: an empty array counts as a failure, while the empty
  // object further down is enough.
  answers.push_back(ok("[]"));
  run(kOpenExchange);
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer.substr(0, 200));
    const CannedServer server(answer);
    game().settings.uploadUrl = server.url();
    EXPECT_TRUE(failsAfter("tap custx.exportbt"));
    run("expect getexportid\nexpect exportstring1");
  }

  // The first id drawn is one that the entry dialog would refuse.
  const auto drawRudeId = [&] {
    // An id is drawn from 36 characters with the letters first, so a letter's place plus a half,
    // over 36, lands in the middle of its share. S is 18, giving 18.5 / 36, which rounding cannot
    // push to a neighbour.
    for (const char letter : std::string("SHITAAAA")) device().nextRandoms.push_back((letter - 'A' + 0.5) / 36);
  };
  // Queued twice: the check on the next line uses up the first eight numbers, and the export draws
  // from the second eight.
  drawRudeId();
  ASSERT_TRUE(shell::isRefused(generateRandomString(device(), kExportIdLength)));
  drawRudeId();
  const CannedServer server(ok("{}"));
  game().settings.uploadUrl = server.url();
  EXPECT_FALSE(failsAfter("tap custx.exportbt"));
  const std::string id = get("custx.exportid.idx:text");
  EXPECT_FALSE(shell::isRefused(id));
  // Exactly one request, carrying the id on show, proves that the refused id was discarded before
  // anything was sent.
  EXPECT_THAT(server.requests(), testing::ElementsAre(testing::HasSubstr("id=" + id + "&code=")));
  EXPECT_EQ(get("exportstring1"), get("charstring1"));
}

TEST_F(Replies, ATakenIdIsDrawnAgainOnceAndARefusalIsNoLostConnection) {
  const std::string taken = CannedServer::reply(409, R"({"error": "the id is taken"})");
  const std::string tooLong = CannedServer::reply(400, R"({"error": "the code is too long"})");
  run(kOpenExchange);
  const struct {
    std::vector<std::string> answers;
    // How many requests the answers must lead to: a taken id earns one more try, any other refusal
    // none.
    std::size_t requests;
  } cases[] = {{{taken, taken}, 2}, {{tooLong}, 1}, {{taken, tooLong}, 2}};
  for (const auto& [answers, requests] : cases) {
    SCOPED_TRACE(answers.back());
    const CannedServer server(answers);
    game().settings.uploadUrl = server.url();
    EXPECT_FALSE(failsAfter("tap custx.exportbt"));
    run("expect custx.copied2.copyx:frame 3\nexpect getexportid\nexpect exportstring1");
    EXPECT_EQ(server.requests().size(), requests);
  }

  const CannedServer server(std::vector{taken, ok(R"({"message": "stored"})")});
  game().settings.uploadUrl = server.url();
  EXPECT_FALSE(failsAfter("tap custx.exportbt"));
  const std::vector<std::string> sent = server.requests();
  ASSERT_EQ(sent.size(), 2u);
  const std::string id = get("custx.exportid.idx:text");
  // The retry must carry a new id, and the player must be shown the one that was accepted, not the
  // first.
  EXPECT_THAT(sent[0], testing::Not(testing::HasSubstr("id=" + id)));
  EXPECT_THAT(sent[1], testing::HasSubstr("id=" + id + "&code="));
  EXPECT_EQ(get("exportstring1"), get("charstring1"));
}

TEST_F(Replies, ACharacterStoredWithBytesThatAreNoTextIsStillExported) {
  // As a game that took any bytes into a name may have stored it.
  game().character.namex = "Bad\xFF\xC3 name";
  run(kOpenExchange);
  ASSERT_TRUE(get("charstring1").starts_with("Bad\xFF\xC3 name|"));
  EXPECT_FALSE(failsAfter("tap custx.exportbt"));
  EXPECT_EQ(get("custx.exportid.idx:text").size(), 8u);
  EXPECT_TRUE(get("exportstring1").starts_with("Bad\uFFFD\uFFFD name|"));
  EXPECT_EQ(get("custx.exportid2.stringx:text"), get("exportstring1"));
}

TEST_F(Replies, OnlyAWholeRecordReplacesTheCharacter) {
  const std::string mine = get("charstring1");
  const std::string theirs = get("charstring2");
  const auto holding = [](const std::string& code) { return ok(R"({"code": ")" + code + "\"}"); };
  // The flag says whether the player is told of a failure. An unknown id or an unfit record is
  // turned down without that notice, and in both cases the character and the history stay as they
  // were.
  std::vector<std::pair<std::string, bool>> cases = {{CannedServer::reply(404, R"({"message": "unknown"})"), false},
                                                     {ok(R"({"code": 12})"), false},
                                                     {holding(theirs + "|"), false},
                                                     {holding("¦" + theirs), false},
                                                     {holding(std::string(kCharacterFieldCount - 1, '|')), false}};
  // Longer than the service keeps: one byte over, and the size of a spoiled service's flood.
  for (const std::size_t size : {kLongestCode + 1, std::size_t{6} << 20}) {
    // The padding adds no bar, so the field count stays right and length alone is at issue. The
    // second size is 6 times 2 to the 20th, or 6,291,456 bytes.
    cases.emplace_back(holding(theirs + std::string(size - theirs.size(), 'x')), false);
  }
  for (const std::string& answer : broken()) cases.emplace_back(answer, true);

  run(kOpenExchange);
  for (const auto& [answer, reported] : cases) {
    SCOPED_TRACE(answer.substr(0, 200));
    const CannedServer server(answer);
    game().settings.downloadUrl = server.url();
    EXPECT_EQ(failsAfter("tap custx.importbt2\ntap typenamego.ex.deletebt\ntype ABCD1234\nkey enter"), reported);
    run("expect exportstring1\nexpect charstring1 " + mine);
  }

  // A name takes only what could have been typed into it.
  const std::string theirsAsSent = "Ju\\u0000ne" + theirs.substr(theirs.find('|'));
  const std::string theirsAsTyped = "June" + theirs.substr(theirs.find('|'));
  const CannedServer server(holding(theirsAsSent));
  game().settings.downloadUrl = server.url();
  EXPECT_FALSE(failsAfter("tap custx.importbt"));
  run("expect charstring1 " + theirsAsTyped + "\nexpect exportstring1 " + theirsAsTyped);

  device().clipboard = std::string(kCharacterFieldCount - 1, '|');
  run("tap custx.offimportbt2\npaste\nkey enter\nexpect charstring1 " + theirsAsTyped);
  device().clipboard = mine;
  run("tap custx.offimportbt2\ntap typenamego.ex.deletebt\npaste\nkey enter");
  restartToHome();
  // The history lists the newest import first, and both entries outlast the restart.
  run("expect charstring1 " + mine + "\nexpect exportstring1 " + mine + "\nexpect exportstring2 " + theirsAsTyped);
}

}  // namespace
}  // namespace dollvane::community
