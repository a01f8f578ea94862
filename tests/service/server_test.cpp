#include "service/server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/folders.h"
#include "support/fetch.h"

namespace dollvane::service {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A connection from a loopback address of its own choice, so that one test can be many clients.
class RawClient {
 public:
  RawClient(const std::string& from, const std::string& url)
      : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  RawClient(const RawClient&) = delete;
  ~RawClient() { close(socket_); }

  /// As much of it as goes in before `by`.
  void send(std::string_view bytes, Clock::time_point by = Clock::now() + 2s) {
    while (!bytes.empty() && wait(POLLOUT, by)) {
      const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  }

  /// What arrives until the server hangs up, or until `by`.
  std::string receive(Clock::time_point by = Clock::now() + 2s) {
    std::string received;
    char bytes[4096];
    for (ssize_t count; wait(POLLIN, by) && (count = recv(socket_, bytes, sizeof bytes, 0)) > 0;) {
      received.append(bytes, static_cast<std::size_t>(count));
    }
    return received;
  }

 private:
  bool wait(short event, Clock::time_point by) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(by - Clock::now()).count();
    pollfd watched{.fd = socket_, .events = event};
    return left > 0 && poll(&watched, 1, static_cast<int>(left)) == 1;
  }

  int socket_;
};

/// The status of a reply, if its body is a JSON object.
int jsonStatus(const std::string& reply) {
  const std::size_t body = reply.find("\r\n\r\n");
  if (!reply.starts_with("HTTP/1.") || body == reply.npos) return 0;
  const auto json = nlohmann::json::parse(reply.substr(body + 4), nullptr, false);
  return json.is_object() ? std::stoi(reply.substr(9, 3)) : 0;
}

class Serving : public testing::Test {
 protected:
  platform::TemporaryFolder folder;
  Service service{platform::artFolder(), folder.path()};
};

TEST_F(Serving, AnswersEveryRequestInJsonHoweverWrongItIs) {
  const Server server(service);
  const std::string kilobytes(40'000, 'a');
  const std::pair<std::string, int> cases[] = {
      {"GET /version HTTP/1.0\r\n\r\n", 200},
      {"GET /version HTTP/1.1\r\nHost: a\r\nX-Long: " + std::string(20'000, 'x') + "\r\n\r\n", 200},
      {"GET /version HTTP/1.1\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nno colon\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nX:\x01\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999999999999999\r\n\r\n", 400},
      {"GET /version HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
      {"GET /version HTTP/1.1\nHost: a\n\n", 400},
      {"GET  /version HTTP/1.1\r\nHost: a\r\n\r\n", 400},
      {"hello\r\n\r\n", 400},
      {"GET /version HTTP/2.0\r\nHost: a\r\n\r\n", 505},
      {"GET /" + kilobytes + " HTTP/1.1\r\nHost: a\r\n\r\n", 414},
      {"GET /version HTTP/1.1\r\nHost: a\r\nX-Long: " + kilobytes + "\r\n\r\n", 431},
  };
  for (const auto& [request, status] : cases) {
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
  files.rlim_cur = std::max<rlim_t>(files.rlim_cur, kIdle + 200);
  setrlimit(RLIMIT_NOFILE, &files);

  const Server server(service);
  {
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < kIdle; ++i) {
      idle.push_back(std::make_unique<RawClient>("127.0.0.2", server.url()));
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
    RawClient third("127.0.0.3", server.url());
    EXPECT_EQ(jsonStatus(third.receive()), 503);
    for (int step = 0; step < 6; ++step) {
      slow.send("G");
      std::this_thread::sleep_for(300ms);
    }
    EXPECT_EQ(jsonStatus(slow.receive(start + 3s)), 408);
    EXPECT_EQ(jsonStatus(idle.receive(start + 3s)), 408);
  }
  EXPECT_LT(Clock::now() - start, 3s);

  // The two that were cut are let go as soon as the gate sees them close.
  int status = 0;
  for (const auto until = Clock::now() + 3s; status != 200 && Clock::now() < until;) {
    RawClient later("127.0.0.3", server.url());
    later.send("GET /version HTTP/1.0\r\n\r\n");
    status = jsonStatus(later.receive());
    if (status != 200) std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(status, 200);
}

}  // namespace
}  // namespace dollvane::service
