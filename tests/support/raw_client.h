#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>

namespace dollvane::tests {

/// A connection to a server on the loopback from a loopback address of its own choice, so that one test can be many
/// clients. Every wait ends by a deadline.
class RawClient {
 public:
  using Clock = std::chrono::steady_clock;

  /// Not connected yet.
  explicit RawClient(const std::string& from)
      : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  RawClient(const std::string& from, const std::string& url) : RawClient(from) { connectTo(url); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  ~RawClient() { close(socket_); }

  /// To "http://127.0.0.1:PORT"; it goes on in the background.
  void connectTo(const std::string& url) {
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }

  /// As much of it as goes in before `by`.
  void send(std::string_view bytes, Clock::time_point by = Clock::now() + std::chrono::seconds(2)) {
    while (!bytes.empty() && wait(POLLOUT, by)) {
      const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  }

  /// What arrives until the server hangs up, or until `by`.
  std::string receive(Clock::time_point by = Clock::now() + std::chrono::seconds(2)) {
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

/// The status of a reply, if its body is a JSON object; else 0.
inline int jsonStatus(const std::string& reply) {
  const std::size_t body = reply.find("\r\n\r\n");
  if (!reply.starts_with("HTTP/1.") || body == reply.npos) return 0;
  const auto json = nlohmann::json::parse(reply.substr(body + 4), nullptr, false);
  return json.is_object() ? std::stoi(reply.substr(9, 3)) : 0;
}

/// Asks for the version until the answer is 200, for at most `patience`, and gives the last status.
inline int statusWithin(const std::string& from, const std::string& url, RawClient::Clock::duration patience) {
  int status = 0;
  for (const auto until = RawClient::Clock::now() + patience; status != 200 && RawClient::Clock::now() < until;) {
    RawClient client(from, url);
    client.send("GET /version HTTP/1.0\r\n\r\n");
    status = jsonStatus(client.receive(until));
    if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status;
}

}  // namespace dollvane::tests
