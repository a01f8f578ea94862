/*
 * Puts requests to the service, mostly by direct calls and in a few tests over HTTP, and checks
 * status, body and what stays on disk. The tests share a temporary folder that holds the store,
 * its copy and the feed text. Building another service on the same folder stands for a later
 * start, and that is how lasting storage and recovery are checked. Damage is done to the pages of
 * the store file itself.
 */
#include "service/service.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/own_service.h"
#include "platform/folders.h"
#include "platform/headless/headless_platform.h"
#include "service/server.h"
#include "state/text.h"
#include "support/fetch.h"
#include "support/files.h"
#include "support/store_pages.h"

namespace dollvane::service {
namespace {

using Json = nlohmann::json;
using tests::fetch;

/// A record with nothing but its first field.
std::string codeOf(const std::string& first) { return first + std::string(1036, '|'); }

// Building the request by hand leaves out the HTTP layer, so ids and codes reach the service
// without being encoded and decoded first.
Request upload(const std::string& id, const std::string& code) {
  return {.path = "/add", .query = {{"id", id}, {"code", code}}};
}
Request download(const std::string& id) { return {.path = "/get", .query = {{"id", id}}}; }

class WebService : public testing::Test {
 protected:
  platform::TemporaryFolder folder;
  // Has to come after the folder, whose path it needs while it is built and which must outlive it.
  Service service{platform::artFolder(), folder.path()};
};

TEST_F(WebService, RefusesWhatIsNotARequestOfTheGameAndStoresNothing) {
  const std::string id = "ABCD1234";
  const std::string code = codeOf("Poppy");
  // Order matters: the download at the end uses the id of the refused uploads and finds nothing
  // only if none of them was stored. The explicit length of 8 keeps the null inside the id, where
  // a plain literal would end. The overlong code has kLongestCode - 1035 letters and 1036 bars,
  // one byte more than allowed.
  const std::tuple<const char*, Request, Status> cases[] = {
      {"no variables", {.path = "/add"}, Status::badRequest},
      {"short id", upload("ABCD123", code), Status::badRequest},
      {"long id", upload("ABCD12345", code), Status::badRequest},
      {"small letters", upload("abcd1234", code), Status::badRequest},
      {"null in the id", upload({"ABCD123\0", 8}, code), Status::badRequest},
      {"SQL", download("'OR''<'A"), Status::badRequest},
      {"a field short", upload(id, code.substr(0, code.size() - 1)), Status::badRequest},
      {"a field over", upload(id, code + "|"), Status::badRequest},
      {"broken bar", upload(id, codeOf("a¦b")), Status::badRequest},
      {"a byte too long", upload(id, codeOf(std::string(kLongestCode - 1035, 'a'))), Status::badRequest},
      {"half a character", upload(id, codeOf("\xE3\x81")), Status::badRequest},
      {"surrogate", upload(id, codeOf("\xED\xA0\x80")), Status::badRequest},
      {"POST", {"POST", "/add", upload(id, code).query}, Status::wrongMethod},
      {"another path", {.path = "/../service.db"}, Status::notFound},
      {"what was refused", download(id), Status::notFound},
  };
  for (const auto& [name, request, status] : cases) {
    const Reply reply = service.answer(request);
    EXPECT_EQ(reply.status, status) << name;
    // Parsing throws on a body that is not JSON, so this also requires refusals to be JSON with a
    // text under "error".
    EXPECT_TRUE(Json::parse(reply.body)["error"].is_string()) << name;
  }
}

TEST_F(WebService, KeepsTheFirstUploadUnderAnIdForGood) {
  EXPECT_EQ(service.answer(upload("00000001", codeOf("first"))).status, Status::ok);
  // The same code again is no conflict, so a client that missed the first answer may repeat its
  // upload.
  EXPECT_EQ(service.answer(upload("00000001", codeOf("first"))).status, Status::ok);
  EXPECT_EQ(service.answer(upload("00000001", codeOf("second"))).status, Status::conflict);

  // A second service on the same folder has to find the upload in the store, not in the memory of
  // the first.
  Service later(platform::artFolder(), folder.path());
  EXPECT_EQ(Json::parse(later.answer(download("00000001")).body)["code"], codeOf("first"));
  // Read as numbers, 000001E0 and 00000001 would both be 1, and the download would find the wrong
  // record.
  EXPECT_EQ(later.answer(download("000001E0")).status, Status::notFound) << "an id is no number";
}

// Uploads 1 to 20 are in the copy kept at the second start, 21 to 24 only in the file. The leaf that holds upload 22
// is zeroed: what was on it comes back from the copy where the copy has it.
TEST_F(WebService, ADamagedStoreIsRecoveredFromItsPagesAndItsCopyAndAnswersWhatItHolds) {
  // Fills up to eight places with the letter A: 22 becomes AAAAAA22.
  const auto id = [](int number) {
    std::string text = std::to_string(number);
    return std::string(8 - text.size(), 'A') + text;
  };
  // Each code is 8 + 6,000 + 1,036 = 7,044 bytes long, and its filler letter differs from number
  // to number: 22 gives w. A code put back under the wrong id would not compare equal.
  const auto code = [&](int number) { return codeOf(id(number) + std::string(6000, 'a' + number % 26)); };
  const auto uploadUpTo = [&](int from, int to) {
    // This service hides the fixture's and ends with the call, so the second call is the second
    // start, the one that keeps the copy. A failed ASSERT leaves this lambda only, not the test.
    Service service(platform::artFolder(), folder.path());
    for (int number = from; number <= to; ++number) {
      ASSERT_EQ(service.answer(upload(id(number), code(number))).status, Status::ok);
    }
  };
  uploadUpTo(1, 20);
  uploadUpTo(21, 24);
  const std::string file = folder.path() + "/service.db";
  tests::StorePages pages(file);
  int leaf = 0;
  while (pages.page(pages.ofKind(tests::StorePages::tableLeaf, leaf)).find(id(22)) == std::string::npos) ++leaf;
  // Kept because other uploads may share the leaf with number 22, and the loop below must know
  // which.
  const std::string lost = pages.page(pages.ofKind(tests::StorePages::tableLeaf, leaf));
  pages.zero(pages.ofKind(tests::StorePages::tableLeaf, leaf));
  pages.save();

  Service recovered(platform::artFolder(), folder.path());
  for (int number = 1; number <= 24; ++number) {
    const Reply reply = recovered.answer(download(id(number)));
    // Numbers up to 20 are expected back even if they were on the lost leaf, because the copy has
    // them. Later ones are missing exactly when their id was on that leaf.
    if (number > 20 && lost.find(id(number)) != std::string::npos) {
      EXPECT_EQ(reply.status, Status::notFound);
    } else {
      ASSERT_EQ(reply.status, Status::ok) << number;
      EXPECT_EQ(Json::parse(reply.body)["code"], code(number)) << number;
    }
  }
  // An id whose record was lost is free again and takes an upload as if it were new.
  EXPECT_EQ(recovered.answer(upload(id(22), code(22))).status, Status::ok);
  EXPECT_TRUE(std::filesystem::exists(file + ".damaged-1"));

  // Nothing to read at all, and no copy: the service starts empty and takes uploads.
  tests::writeFile(file, std::string(8192, 'x'));
  // With the copy still there, upload 1 would come back from it and the check for an empty start
  // would fail.
  std::filesystem::remove(folder.path() + "/service.kept.db");
  Service afresh(platform::artFolder(), folder.path());
  EXPECT_EQ(afresh.answer(download(id(1))).status, Status::notFound);
  EXPECT_EQ(afresh.answer(upload(id(1), code(1))).status, Status::ok);
  EXPECT_EQ(afresh.answer({.path = "/feed"}).status, Status::ok);
}

TEST_F(WebService, DamageFoundWhileRunningFailsOneRequestAndTheNextRecovers) {
  ASSERT_EQ(service.answer(upload("ABCD1234", codeOf("kept"))).status, Status::ok);
  tests::StorePages pages(folder.path() + "/service.db");
  // Page 1 of an SQLite file holds its header and the root of the schema. It is wiped here under a
  // service that is already running.
  pages.zero(1);
  pages.save();
  // The first request meets the damage and fails. The same request again is answered from the
  // recovered store, with no restart between them.
  EXPECT_EQ(service.answer(download("ABCD1234")).status, Status::failed);
  const Reply reply = service.answer(download("ABCD1234"));
  ASSERT_EQ(reply.status, Status::ok);
  EXPECT_EQ(Json::parse(reply.body)["code"], codeOf("kept"));
}

TEST_F(WebService, CarriesTheLongestCodeOverHttpByteForByte) {
  // The text mixes characters that mean something in SQL, JSON and URLs with some of several
  // bytes. The null is added as a character because it would end the literal.
  std::string text = std::string("'); DROP TABLE characters; -- \"\\ a+b &id=%41 さくら🌸\n") + '\0';
  // The 1036 bars that codeOf adds bring the code to exactly kLongestCode bytes.
  text.resize(kLongestCode - 1036, '%');
  const Server server(service);
  EXPECT_EQ(fetch(server.url() + "/add", {{"id", "ABCD1234"}, {"code", codeOf(text)}}).status, 200);
  EXPECT_EQ(Json::parse(fetch(server.url() + "/get", {{"id", "ABCD1234"}}).body)["code"], codeOf(text));
  EXPECT_EQ(fetch(server.url() + "/get?id").status, 400);
}

TEST_F(WebService, FeedsTwoFullBoardsAndMoreThanAPageOfGifts) {
  const Feed& feed = service.feed();
  const auto featured = split(feed.featured, kBrokenBar);
  ASSERT_EQ(featured.size(), 92u);
  // Fields 2 to 61 are 60 whole records of 1036 bars each; the 30 after them are links.
  for (int field = 2; field < 62; ++field) EXPECT_EQ(getMatchCount(featured[field], kBar), 1036) << field;
  for (int field = 62; field < 92; ++field) EXPECT_THAT(featured[field], testing::HasSubstr("example.org/"));

  const auto gifts = split(feed.gifts, kBrokenBar);
  // The first field counts those that follow it.
  EXPECT_EQ(gifts[0], std::to_string(gifts.size() - 1));
  EXPECT_GT(gifts.size() - 1, 6u);
}

TEST_F(WebService, NamesTheLineOfAMistakeInTheFeed) {
  // Each line is wrong in one way. The first is wrong only because gift 1 on the line before has
  // the same id, and the third number is refused when it is 0, negative, 1000001 or followed by
  // letters.
  for (const char* line :
       {"gift 1 | 1 | 5 | the same id | b | c | https://example.org",
        "gift 201 | 1 | 5 | a | b | c | https://example.org", "gift 2 | 1 | 5 | a | b | https://example.org",
        "gift 2 | 1 | 5 | a | b | c | file:///etc/passwd", "weekly a¦b", "weakly today",
        "gift 2 | 1 | -500 | a | b | c | https://example.org", "gift 2 | 1 | 3e9 | a | b | c | https://example.org",
        "gift 2 | 1 | 2147483647 | a | b | c | https://example.org", "gift 2 | 1 | 0 | a | b | c | https://example.org",
        "gift 2 | 1 | 1000001 | a | b | c | https://example.org",
        "gift 2 | 1 | 12abc | a | b | c | https://example.org"}) {
    tests::writeFile(folder.path() + "/feed.txt", std::string("gift 1|1|5|a|b|c|https://example.org\n") + line);
    EXPECT_THAT([&] { readFeed(folder.path()); },
                testing::ThrowsMessage<std::exception>(testing::StartsWith("feed.txt:2: ")))
        << line;
  }
}

TEST_F(WebService, RunsInsideTheGameOnlyWhenNoAddressIsSet) {
  platform::HeadlessPlatform device;
  const app::OwnService own({}, folder.path(), device);
  // The fixture's service was built on this folder too, so building either of them must write
  // nothing.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "start-up does not wait for the disk";
  EXPECT_EQ(fetch(own.settings().feedVersionUrl).status, 200);

  // One address that is set is enough: the feed address stays empty and is not filled in with one
  // of the game's own.
  const app::OwnService unused({.uploadUrl = "https://example.org/"}, folder.path(), device);
  EXPECT_EQ(unused.settings().uploadUrl, "https://example.org/");
  EXPECT_EQ(unused.settings().feedUrl, "");
}

}  // namespace
}  // namespace dollvane::service
