/*
 * Runs a small HTTP server on a thread of its own, which answers one client at a time with a fixed
 * text at a chosen pace. Its waits are cut into short polls, so that the stop flag set by the
 * destructor is soon noticed and the thread can be joined.
 */
#include "support/trickling_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace dollvane::tests {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How often a wait looks whether the server is going.
constexpr auto kStep = 20ms;

}  // namespace

TricklingServer::TricklingServer(std::string atOnce, std::string trickled, std::chrono::milliseconds interval)
    : atOnce_(std::move(atOnce)),
      trickled_(std::move(trickled)),
      interval_(interval),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port was left at 0, so the system picks a free one at bind, and getsockname writes it back
  // into `address` for the URL.
  if (bind(listener_, generic, size) || listen(listener_, 8) || getsockname(listener_, generic, &size)) {
    close(listener_);
    throw std::runtime_error("cannot listen on the loopback");
  }
  url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  // Started last, since `serve` uses the listener at once.
  thread_ = std::thread(&TricklingServer::serve, this);
}

TricklingServer::~TricklingServer() {
  // The flag must come before the join, which would otherwise never return, and the listener is
  // closed only when the thread no longer polls it.
  stopping_ = true;
  thread_.join();
  close(listener_);
}

void TricklingServer::serve() {
  while (!stopping_) {
    pollfd watched{.fd = listener_, .events = POLLIN};
    if (poll(&watched, 1, kStep / 1ms) != 1) continue;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    trickle(client);
    close(client);
  }
}

void TricklingServer::trickle(int client) {
  // The head comes first; what it says does not matter.
  std::string head;
  char bytes[4096];
  // A head still unfinished after two seconds is answered all the same.
  for (const auto until = Clock::now() + 2s; head.find("\r\n\r\n") == head.npos && Clock::now() < until;) {
    pollfd watched{.fd = client, .events = POLLIN};
    if (stopping_) return;
    if (poll(&watched, 1, kStep / 1ms) != 1) continue;
    const ssize_t count = recv(client, bytes, sizeof bytes, 0);
    if (count <= 0) return;
    head.append(bytes, static_cast<std::size_t>(count));
  }
  if (send(client, atOnce_.data(), atOnce_.size(), MSG_NOSIGNAL) != std::ssize(atOnce_)) return;
  for (const char byte : trickled_) {
    // With an interval of 100 ms, three bytes leave at about 0, 100 and 200 ms.
    if (send(client, &byte, 1, MSG_NOSIGNAL) != 1 || !stillThereAfter(client, interval_)) return;
  }
  while (stillThereAfter(client, kStep)) {
  }
}

bool TricklingServer::stillThereAfter(int client, std::chrono::milliseconds time) {
  for (const auto until = Clock::now() + time; !stopping_;) {
    // Rounded up, so that a remaining 0.4 ms counts as 1 ms and the wait does not end early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (left <= 0ms) return true;
    pollfd watched{.fd = client, .events = POLLIN};
    // A wait of 50 ms is polled as 20, 20 and 10 ms.
    if (poll(&watched, 1, static_cast<int>(std::min(left, kStep) / 1ms)) != 1) continue;
    // After the head, what comes is the client going.
    char bytes[4096];
    const ssize_t count = recv(client, bytes, sizeof bytes, MSG_DONTWAIT);
    if (count == 0 || (count < 0 && errno != EAGAIN)) return false;
  }
  return false;
}

}  // namespace dollvane::tests
