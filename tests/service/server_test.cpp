/*
 * Starts real servers on a local port and talks to them over raw sockets, so that broken heads,
 * stalls and sudden hang-ups can be sent at chosen moments. The fixture's service gives the
 * answers, and the server that a test puts in front of it applies the limits on places and time.
 * Clients come from different 127.0.0.x addresses because some limits count by address. Client and
 * server share one process, so file limits and processor time measured here cover both.
 */
#include "service/server.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>
#include <thread>

#include "platform/folders.h"
#include "support/fetch.h"
#include "support/raw_client.h"

namespace dollvane::service {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using tests::jsonStatus;
using tests::RawClient;
using tests::statusWithin;

/// The time that all threads of this process have worked.
long cpuMicroseconds() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  return (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1'000'000L + used.ru_utime.tv_usec + used.ru_stime.tv_usec;
}

// The listing needs a descriptor of its own and counts it too. That adds the same to each result,
// so compare two results and do not read one alone.
long openFiles() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

// The folder is declared before the service and so is destroyed after it: the service has its
// directory for its whole life.
class Serving : public testing::Test {
 protected:
  platform::TemporaryFolder folder;
  Service service{platform::artFolder(), folder.path()};
};

TEST_F(Serving, AnswersEveryRequestInJsonHoweverWrongItIs) {
  const Server server(service);
  const std::string kilobytes(40'000, 'a');
  // The cases stand on both sides of the limits: a header of 20,000 bytes is served, one of 40,000
  // gets 431, and a path of that length 414. Host may be missing in HTTP/1.0, but in HTTP/1.1 it
  // has to be there exactly once.
  const std::pair<std::string, int> cases[] = {
      {"GET /version HTTP/1.0\r\n\r\n", 200},
      {"GET /version HTTP/1.1\r\nHost: a\r\nX-Long: " + std::string(20'000, 'x') + "\r\n\r\n", 200},
      {"GET /version HTTP/1.1\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nno colon\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nX:\x01\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999999999999999\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\n\r\nGET /feed HTTP/1.1\r\nHost: a\r\n\r\n", 400},
      {"GET /version HTTP/1.1\nHost: a\n\n", 400},
      {"GET  /version HTTP/1.1\r\nHost: a\r\n\r\n", 400},
      {"hello\r\n\r\n", 400},
      {"GET /version HTTP/2.0\r\nHost: a\r\n\r\n", 505},
      {"GET /" + kilobytes + " HTTP/1.1\r\nHost: a\r\n\r\n", 414},
      {"GET /version HTTP/1.1\r\nHost: a\r\nX-Long: " + kilobytes + "\r\n\r\n", 431},
  };
  for (const auto& [request, status] : cases) {
    // Some requests are 40,000 bytes long, so the trace shows just their beginning.
    SCOPED_TRACE(request.substr(0, 60));
    RawClient client("127.0.0.1", server.url());
    client.send(request);
    const std::string reply = client.receive();
    EXPECT_EQ(jsonStatus(reply), status) << reply.substr(0, 300);
  }
}

TEST_F(Serving, IdleConnectionsFromOneAddressLockNobodyElseOut) {
  constexpr int kIdle = 1'500;
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_max < kIdle + 200) GTEST_SKIP() << "this process may open only " << files.rlim_max << " files";
  const rlimit before = files;
  // A soft limit of 1,024 becomes 1,700 here. The idle clients take 1,500 of those, which leaves
  // 200 for the server's ends and all else the process has open.
  files.rlim_cur = std::max<rlim_t>(files.rlim_cur, kIdle + 200);
  setrlimit(RLIMIT_NOFILE, &files);

  const Server server(service);
  {
    // The clients go at the end of this block, before the old limit is put back.
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < kIdle; ++i) {
      idle.push_back(std::make_unique<RawClient>("127.0.0.2", server.url()));
      // The head breaks off inside the name of the Host header, so these requests stay unfinished.
      idle.back()->send("GET /version HTTP/1.1\r\nHo", Clock::now() + 10ms);
    }
    const platform::HttpReply reply = tests::fetch(server.url() + "/version", {}, {.milliseconds = 1'000});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.status, 200);
  }
  setrlimit(RLIMIT_NOFILE, &before);
}

TEST_F(Serving, CutsAHeadThatComesTooSlowlyAndLetsAnAddressWaitOnlySoOften) {
  const Server server(service, {}, {.perAddress = 2, .headSeconds = 1});
  const auto start = Clock::now();
  {
    RawClient slow("127.0.0.3", server.url());
    RawClient idle("127.0.0.3", server.url());
    // The first two fill the address's two places, so this one is refused before it has sent a
    // byte.
    RawClient third("127.0.0.3", server.url());
    EXPECT_EQ(jsonStatus(third.receive()), 503);
    // Six bytes 300 ms apart take 1.8 seconds, longer than the one second a head may take. A limit
    // that started again with each byte would not cut this client, as no pause is that long.
    for (int step = 0; step < 6; ++step) {
      slow.send("G");
      std::this_thread::sleep_for(300ms);
    }
    EXPECT_EQ(jsonStatus(slow.receive(start + 3s)), 408);
    EXPECT_EQ(jsonStatus(idle.receive(start + 3s)), 408);
  }
  EXPECT_LT(Clock::now() - start, 3s);

  // The two that were cut are let go as soon as the gate sees them close.
  EXPECT_EQ(statusWithin("127.0.0.3", server.url(), 3s), 200);
}

TEST_F(Serving, GivesBackThePlacesOfConnectionsThatAreAnsweredOrHangUp) {
  const Server server(service, {}, {.perAddress = 2, .headSeconds = 5});
  // With two places for the address, the third request would already be refused if an answered
  // connection kept its place.
  for (int request = 0; request < 6; ++request) {
    RawClient client("127.0.0.4", server.url());
    client.send("GET /version HTTP/1.0\r\n\r\n");
    EXPECT_EQ(jsonStatus(client.receive()), 200) << "request " << request;
  }
  // Each client is a temporary that is gone at the end of its statement, so it hangs up with half
  // a head sent. An answer within one second then shows that the hang-up freed the places, since
  // the heads had five.
  for (int client = 0; client < 2; ++client) RawClient("127.0.0.4", server.url()).send("GET /version HTT");
  EXPECT_EQ(statusWithin("127.0.0.4", server.url(), 1s), 200) << "long before the heads were due";
}

TEST_F(Serving, TurnsAwayACrowdBeyondItsPlacesAtOnceAndInJson) {
  // The clients below use three different addresses, so it is the total of three places that fills
  // up and not the share of one address.
  const Server server(service, {}, {.connections = 3, .headSeconds = 5});
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int client = 0; client < 3; ++client) {
    idle.push_back(std::make_unique<RawClient>("127.0.0." + std::to_string(10 + client), server.url()));
    // Without the blank line at the end the request is not complete, and the connection keeps its
    // place.
    idle.back()->send("GET /version HTTP/1.0\r\n");
  }
  RawClient beyond("127.0.0.20", server.url());
  beyond.send("GET /version HTTP/1.0\r\n\r\n");
  const std::string refusal = beyond.receive(Clock::now() + 1s);
  EXPECT_EQ(jsonStatus(refusal), 503) << refusal;

  // The blank line completes the first request. Its answer frees a place, which the address turned
  // away above can then take.
  idle.front()->send("\r\n");
  EXPECT_EQ(jsonStatus(idle.front()->receive()), 200);
  EXPECT_EQ(statusWithin("127.0.0.20", server.url(), 1s), 200);
}

TEST_F(Serving, ARefusalReachesAClientThatGoesOnSendingAndEndsAtOnce) {
  const Server server(service);
  RawClient client("127.0.0.5", server.url());
  // The control character is refused with 400 while 1 MiB more is on its way. Closing a TCP socket
  // with unread input can reset the connection and lose the reply, so the server has to go on
  // reading for a while.
  client.send("GET /version HTTP/1.1\r\nHost: a\r\nX:\x01\r\n\r\n" + std::string(1 << 20, 'x'));
  const auto sent = Clock::now();
  const std::string reply = client.receive();
  EXPECT_EQ(jsonStatus(reply), 400) << reply.substr(0, 300);
  EXPECT_LT(Clock::now() - sent, 500ms) << "the server stops sending before it stops reading";
}

/// What a server did while the process had no file left to accept with.
struct Shortage {
  std::string lateDuringIt;
  std::string early;
  long cpuMicroseconds = 0;
  std::string lateAfterIt;
};

Shortage runShortOfFiles(const Server& server) {
  // Made without an address to connect to, so that its socket exists before the files run out and
  // is part of the count below.
  RawClient late("127.0.0.6");
  const long before = openFiles();
  RawClient early("127.0.0.6", server.url());
  early.send("GET /version HTTP/1.0\r\n");
  // Its own socket and the server's.
  for (const auto until = Clock::now() + 1s; openFiles() < before + 2 && Clock::now() < until;) {
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(openFiles(), before + 2) << "the server did not accept the early client";

  // Nothing of ours closes a file now, so none is left below the limit.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  const rlimit unlimited = files;
  // dup returns the lowest free number, and a process may open only numbers below its limit. With
  // 0 to 41 open it returns 42, and a limit of 42 then leaves nothing to open.
  files.rlim_cur = static_cast<rlim_t>(dup(0));
  close(static_cast<int>(files.rlim_cur));
  // Only the soft limit is lowered. The hard one stays, so the process may raise the soft one
  // again afterwards.
  EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
  // The kernel completes the connection and takes the bytes before the server accepts it, so this
  // works during the shortage.
  late.connectTo(server.url());
  late.send("GET /version HTTP/1.0\r\n\r\n");

  Shortage shortage;
  const long cpuBefore = cpuMicroseconds();
  shortage.lateDuringIt = late.receive(Clock::now() + 300ms);
  // The early client already has its connection, so finishing its request needs no accept.
  early.send("\r\n");
  shortage.early = early.receive();
  shortage.cpuMicroseconds = cpuMicroseconds() - cpuBefore;
  // From here the server can accept again, and the client that was kept waiting should get its
  // answer within a second.
  setrlimit(RLIMIT_NOFILE, &unlimited);
  shortage.lateAfterIt = late.receive(Clock::now() + 1s);
  return shortage;
}

TEST_F(Serving, WaitsOutAShortageOfFilesWithoutSpinningAndServesTheOthersMeanwhile) {
  const Server server(service);
  // Once before, so that answering needs no new file: the feed is read, and a sanitizer has checked its types.
  service.answer({.path = "/version"});
  // Now and then a thread of the process lets a file go during the shortage, and the late client is let in: then
  // there was no shortage to show, and it is tried again.
  Shortage shortage = runShortOfFiles(server);
  // At most five runs in all: the one above and four more.
  for (int tries = 1; tries < 5 && !shortage.lateDuringIt.empty(); ++tries) shortage = runShortOfFiles(server);

  EXPECT_EQ(shortage.lateDuringIt, "");
  EXPECT_EQ(jsonStatus(shortage.early), 200);
  // The shortage lasts at least the 300 ms that the late client waits. A thread that retried
  // without a pause would use about 300,000 microseconds in that time.
  EXPECT_LT(shortage.cpuMicroseconds, 100'000) << "microseconds of work while the files ran short";
  EXPECT_EQ(jsonStatus(shortage.lateAfterIt), 200);
}

TEST_F(Serving, ANewServerListensOnThePortOfOneThatHasJustServed) {
  std::string url;
  {
    // This server is gone at the end of the block. Connections it has closed can hold the port in
    // TIME_WAIT, where a plain bind to it would fail.
    const Server first(service);
    url = first.url();
    EXPECT_EQ(statusWithin("127.0.0.8", url, 1s), 200);
  }
  // The last colon stands before the port; an earlier one belongs to the scheme.
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  const Server second(service, {.port = port});
  EXPECT_EQ(statusWithin("127.0.0.8", second.url(), 1s), 200);
}

}  // namespace
}  // namespace dollvane::service
