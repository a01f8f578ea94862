#include "service/gate.h"

#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "service/request_head.h"

namespace dollvane::service {
namespace {

using namespace std::chrono_literals;

/// How long an answered connection is drained before it is closed.
constexpr auto kDrainTime = 1s;
constexpr auto kPauseWhenFull = 10ms;

std::system_error lastError(const char* what) { return {errno, std::generic_category(), what}; }

/// The address without its port.
std::string hostOf(const sockaddr_storage& address) {
  const auto* bytes = reinterpret_cast<const char*>(&address);
  if (address.ss_family == AF_INET6) {
    return {bytes + offsetof(sockaddr_in6, sin6_addr), sizeof(in6_addr)};
  }
  return {bytes + offsetof(sockaddr_in, sin_addr), sizeof(in_addr)};
}

const char* reasonOf(Status status) {
  switch (status) {
    case Status::tooSlow: return "Request Timeout";
    case Status::addressTooLong: return "URI Too Long";
    case Status::headTooLarge: return "Request Header Fields Too Large";
    case Status::busy: return "Service Unavailable";
    case Status::wrongVersion: return "HTTP Version Not Supported";
    default: return "Bad Request";
  }
}

std::string refusalBytes(Status status, const char* why) {
  const Reply reply = refusal(status, why);
  return "HTTP/1.1 " + std::to_string(static_cast<int>(status)) + " " + reasonOf(status) +
         "\r\nContent-Type: application/json\r\nCache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
         std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
}

/// Far less than any socket's buffer, so it goes at once or the client is gone.
void sendRefusal(int socket, Status status, const char* why) {
  const std::string bytes = refusalBytes(status, why);
  send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void watch(int epoll, int socket, std::uint32_t events) {
  epoll_event event{.events = events, .data = {.fd = socket}};
  if (epoll_ctl(epoll, EPOLL_CTL_ADD, socket, &event) != 0) throw lastError("cannot watch a socket");
}

}  // namespace

Gate::Gate(int listener, Limits limits, Admit admit)
    : listener_(listener),
      epoll_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      limits_(limits),
      admit_(std::move(admit)) {
  if (epoll_ < 0 || wake_ < 0) throw lastError("cannot wait for connections");
  watch(epoll_, listener_, EPOLLIN);
  watch(epoll_, wake_, EPOLLIN);
  thread_ = std::thread(&Gate::run, this);
}

Gate::~Gate() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
  thread_.join();
  for (const auto& [socket, waiting] : waiting_) close(socket);
  for (const int socket : {listener_, epoll_, wake_}) close(socket);
}

void Gate::run() {
  epoll_event events[64];
  while (true) {
    const int count = epoll_wait(epoll_, events, std::size(events), millisecondsToNextDeadline());
    for (int i = 0; i < count; ++i) {
      const int socket = events[i].data.fd;
      if (socket == wake_) return;
      if (socket == listener_) {
        acceptAll();
      } else if (waiting_.contains(socket)) {
        look(socket, (events[i].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0);
      }
    }
    dropLate();
  }
}

void Gate::acceptAll() {
  while (true) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int socket = accept4(listener_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      // Out of files: the connections wait in the queue until some close, without this thread spinning meanwhile.
      if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(kPauseWhenFull);
      return;
    }
    const std::string from = hostOf(address);
    // Not drained: a client that opens more than its share does not get to hold a socket for a second each.
    if (perAddress_[from] >= limits_.perAddress) {
      sendRefusal(socket, Status::busy, "too many connections from one address");
      close(socket);
      continue;
    }
    waiting_[socket] = {from, address, size, Clock::now() + std::chrono::seconds(limits_.headSeconds)};
    ++perAddress_[from];
    watch(epoll_, socket, EPOLLIN | EPOLLRDHUP | EPOLLET);
  }
}

void Gate::look(int socket, bool hungUp) {
  Waiting& waiting = waiting_.at(socket);
  static thread_local std::string bytes(kLongestHead, '\0');
  if (waiting.closing) {
    ssize_t count = 0;
    while ((count = recv(socket, bytes.data(), bytes.size(), 0)) > 0) {
    }
    if (count == 0 || errno != EAGAIN) drop(socket);
    return;
  }

  const ssize_t count = recv(socket, bytes.data(), bytes.size(), MSG_PEEK);
  if (count <= 0) {
    if (count == 0 || errno != EAGAIN) drop(socket);
    return;
  }
  const HeadVerdict verdict = judgeHead(std::string_view(bytes).substr(0, static_cast<std::size_t>(count)));
  switch (verdict.kind) {
    // A client that stops sending before its head is whole has gone.
    case HeadVerdict::Kind::incomplete:
      if (hungUp) drop(socket);
      return;
    case HeadVerdict::Kind::refused: return answer(socket, verdict.status, verdict.why);
    case HeadVerdict::Kind::whole: break;
  }
  const Waiting admitted = leave(socket);
  epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
  admit_(socket, admitted.address, admitted.size);
}

void Gate::answer(int socket, Status status, const char* why) {
  sendRefusal(socket, status, why);
  shutdown(socket, SHUT_WR);
  Waiting& waiting = waiting_.at(socket);
  waiting.closing = true;
  waiting.deadline = Clock::now() + kDrainTime;
  look(socket, false);
}

Gate::Waiting Gate::leave(int socket) {
  const auto found = waiting_.find(socket);
  const Waiting left = found->second;
  waiting_.erase(found);
  if (--perAddress_[left.from] == 0) perAddress_.erase(left.from);
  return left;
}

void Gate::drop(int socket) {
  leave(socket);
  close(socket);
}

int Gate::millisecondsToNextDeadline() const {
  if (waiting_.empty()) return -1;
  Clock::time_point next = Clock::time_point::max();
  for (const auto& [socket, waiting] : waiting_) next = std::min(next, waiting.deadline);
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
  return static_cast<int>(std::max<decltype(left)>(left, 0));
}

void Gate::dropLate() {
  const auto now = Clock::now();
  std::vector<int> late;
  for (const auto& [socket, waiting] : waiting_) {
    if (waiting.deadline <= now) late.push_back(socket);
  }
  for (const int socket : late) {
    if (waiting_.at(socket).closing) {
      drop(socket);
    } else {
      answer(socket, Status::tooSlow, "the request came too slowly");
    }
  }
}

}  // namespace dollvane::service
