/*
 * Sends real requests to small local servers that answer with prepared bytes, stay silent or
 * trickle. A finished request arrives as an error text, a status and a body: a whole reply has an
 * empty error, and a failure has status 0 and no body. Most tests use the blocking fetch, while
 * the one on overlapping requests polls the client itself. The last two tests check the address
 * rules alone, without a network.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/curl_http.h"
#include "platform/web_address.h"
#include "support/canned_server.h"
#include "support/fetch.h"
#include "support/trickling_server.h"

namespace dollvane::platform {
namespace {

using testing::ElementsAre;
using tests::CannedServer;
using tests::fetch;
using tests::finish;
using tests::TricklingServer;

TEST(Http, EncodesTheQueryAndDeliversAReplyOfAnyStatus) {
  const CannedServer server(CannedServer::reply(404, "¦gone"));
  // The address already has a query, so the new fields are joined with `&`, and `#top` is not
  // sent. Encoding goes byte by byte: é is two bytes in UTF-8 and becomes %C3%A9.
  const HttpReply reply = fetch(server.url() + "/add?v=1#top", {{"id", "Az09"}, {"code", "a b|&=+#é\n"}});
  EXPECT_THAT(server.requests(), ElementsAre("/add?v=1&id=Az09&code=a%20b%7C%26%3D%2B%23%C3%A9%0A"));
  EXPECT_THAT(reply, testing::FieldsAre("", 404, "¦gone"));
}

TEST(Http, AnythingButAWholeReplyIsAFailure) {
  const auto redirect = [](const std::string& to) { return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\n\r\n"; };
  const struct {
    const char* what;
    std::optional<std::string> answer;
    HttpLimits limits;
  } cases[] = {
      {"no answer in time", std::nullopt, {.milliseconds = 50}},
      {"hung up", ""},
      {"not HTTP", "hello\r\n"},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf"},
      {"too large, with no length given", "HTTP/1.1 200 OK\r\n\r\n" + std::string(5001, 'x'), {.replyBytes = 5000}},
      {"sent on to a local file", redirect("file:///etc/passwd")},
      {"sent round in circles", redirect("/again")},
  };
  // A part of a reply is never passed on: "half" has 4 of the 10 bytes promised, and the caller
  // gets an error with an empty body.
  for (const auto& [what, answer, limits] : cases) {
    const CannedServer server(answer);
    EXPECT_THAT(fetch(server.url(), {}, limits), testing::FieldsAre(testing::Ne(""), 0, "")) << what;
  }
  // The server is a temporary that is gone after this statement, so its address leads to a port
  // where nobody answers.
  const std::string nobodyListens = CannedServer(std::nullopt).url();
  for (const std::string& url : {nobodyListens, std::string("file:///etc/passwd"), std::string()}) {
    EXPECT_NE(fetch(url).error, "") << url;
  }
}

TEST(Http, GivesUpOnAServiceThatFallsSilentOrOnlyTrickles) {
  using namespace std::chrono_literals;
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
  // The total limit of 20 seconds is far away, so in the rows that use this it must be the second
  // of silence that ends the request.
  const HttpLimits silentForASecond = {.milliseconds = 20'000, .silentSeconds = 1};
  const struct {
    const char* what;
    std::string atOnce;
    std::string trickled;
    HttpLimits limits;
    std::chrono::milliseconds atLeast;
  } cases[] = {
      {"silent from the start", "", "", silentForASecond, 900ms},
      {"silent after a part", head + std::string(5'000, 'x'), "", silentForASecond, 900ms},
      {"silent after a trickle", head, std::string(10, 'x'), silentForASecond, 1'900ms},
      {"a byte every 100 ms", head, std::string(100, 'x'), {.milliseconds = 1'500, .silentSeconds = 1}, 1'400ms},
  };
  // Ten bytes at 100 ms each take about a second, and a second of silence follows, hence at least
  // 1.9 s. A hundred such bytes would need 10 s without ever being silent for one, so there the
  // total limit of 1.5 s has to end it.
  for (const auto& [what, atOnce, trickled, limits, atLeast] : cases) {
    const TricklingServer server(atOnce, trickled, 100ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(fetch(server.url(), {}, limits), testing::FieldsAre(testing::Ne(""), 0, "")) << what;
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, atLeast) << what;
    // Two seconds of slack allow for a busy machine and still stay well below the 20 second limit.
    EXPECT_LT(took, atLeast + 2s) << what;
  }
}

TEST(Http, FollowsARedirectOnlyToTheSameHostAndPort) {
  const CannedServer elsewhere(CannedServer::reply(200, "elsewhere"));
  const CannedServer sendingOn("HTTP/1.1 302 Found\r\nLocation: " + elsewhere.url() + "/\r\nContent-Length: 0\r\n\r\n");
  EXPECT_THAT(fetch(sendingOn.url()), testing::FieldsAre(testing::HasSubstr("another host"), 0, ""));
  // The redirect must be refused before the other server is contacted, not after its reply.
  EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());

  // The server gives its answers in turn: first the redirect, then the page. A location without a
  // host stays on the same server and is followed.
  const CannedServer moved(
      {"HTTP/1.1 301 Moved\r\nLocation: /there?a=1\r\nContent-Length: 0\r\n\r\n", CannedServer::reply(200, "here")});
  EXPECT_THAT(fetch(moved.url() + "/first"), testing::FieldsAre("", 200, "here"));
  EXPECT_THAT(moved.requests(), ElementsAre("/first", "/there?a=1"));
}

TEST(Http, AReplyMaySendTheNextRequestWhileAnotherHangs) {
  const CannedServer silent(std::nullopt);
  const CannedServer server(CannedServer::reply(200, "second"));
  const auto http = makeHttp();
  bool answered = false;
  http->get(silent.url(), {}, [](const HttpReply&) { FAIL() << "the others waited for this one"; });
  http->get(server.url() + "/first", {}, [&](const HttpReply& reply) {
    // This request is sent from inside a reply, while poll is still running, and must be taken up
    // all the same.
    http->get(server.url() + "/" + reply.body, {}, [&](const HttpReply&) { answered = true; });
  });
  for (; !answered; usleep(500)) http->poll();
  EXPECT_THAT(server.requests(), ElementsAre("/first", "/second"));
  // The first request is still waiting, which shows that the others overtook it.
  EXPECT_TRUE(http->busy());
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHostPass) {
  for (const char* url : {"http://a", "https://example.org/@name?x=1&y=$(id)", "HTTPS://[::1]:8080/é"}) {
    EXPECT_TRUE(isWebAddress(url)) << url;
  }
  // The scheme must come first, a host must follow it, and a space or line break at any place
  // refuses the whole text.
  for (const char* url : {"", "example.org", "https://", "http:///etc/passwd", "file:///etc/passwd", "ftp://a",
                          "javascript:go('http://a')", "--help", " http://a", "http://a b", "http://a\nHost: b"}) {
    EXPECT_FALSE(isWebAddress(url)) << url;
  }
}

TEST(WebAddress, TheSameOriginIsTheSameSchemeHostAndPort) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"http://a.org/x?y", "HTTP://A.org:80/z", true},     {"https://a.org", "https://a.org:443/", true},
      {"http://a.org:8080/", "http://a.org:8081/", false}, {"http://a.org/", "https://a.org/", false},
      {"http://a.org/", "http://b.org/", false},           {"http://127.0.0.1:80/", "http://localhost:80/", false},
      {"http://a.org/", "http://a.org@b.org/", false},     {"http://a.org/", "not an address", false},
  };
  for (const auto& [from, to, same] : cases) EXPECT_EQ(isSameOrigin(from, to), same) << from << " " << to;
}

}  // namespace
}  // namespace dollvane::platform
