/*
 * Holds new connections on one thread until their request heads are in, using epoll and a deadline
 * for each. A connection takes a place, enters `waiting_`, and is looked at when bytes arrive. It
 * then leaves in one of two ways: handed to `admit_` with its place, or dropped, which gives the
 * place back and closes it. A refused one is answered first and drained for a while. Once started,
 * the thread alone touches `waiting_`, which needs no lock; the destructor uses it only after
 * joining.
 */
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

// Reads `errno`, so it must be called before anything else can change it.
std::system_error lastError(const char* what) { return {errno, std::generic_category(), what}; }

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
  // Without MSG_NOSIGNAL, sending to a client that has closed would raise SIGPIPE, which ends the
  // process by default.
  send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

/// Answers and closes at once, reading first what the client has sent already, so that the answer is not lost to a
/// reset. A client beyond its share does not get to hold a socket for a second each by draining.
void refuseAtOnce(int socket, const char* why) {
  sendRefusal(socket, Status::busy, why);
  shutdown(socket, SHUT_WR);
  static thread_local std::string bytes(kLongestHead, '\0');
  // Returns at once even if nothing has come, because the socket was accepted as non-blocking.
  // What it reads is thrown away.
  recv(socket, bytes.data(), bytes.size(), 0);
  close(socket);
}

bool watch(int epoll, int socket, std::uint32_t events, int operation = EPOLL_CTL_ADD) {
  epoll_event event{.events = events, .data = {.fd = socket}};
  return epoll_ctl(epoll, operation, socket, &event) == 0;
}

}  // namespace

Gate::Gate(int listener, Places& places, Limits limits, Admit admit)
    : listener_(listener),
      epoll_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      places_(places),
      limits_(limits),
      admit_(std::move(admit)) {
  if (epoll_ < 0 || wake_ < 0 || !watch(epoll_, listener_, EPOLLIN) || !watch(epoll_, wake_, EPOLLIN)) {
    throw lastError("cannot wait for connections");
  }
  // Started last, since `run` uses the descriptors and the other members straight away.
  thread_ = std::thread(&Gate::run, this);
}

Gate::~Gate() {
  const std::uint64_t one = 1;
  // Makes the eventfd readable, which ends the thread's wait even when no deadline is set.
  [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
  thread_.join();
  for (const auto& [socket, waiting] : waiting_) {
    places_.giveBack(waiting.host);
    close(socket);
  }
  for (const int socket : {listener_, epoll_, wake_}) close(socket);
}

void Gate::run() {
  epoll_event events[64];
  while (true) {
    // A failed wait, such as one broken by a signal, gives -1: no event is handled, and the loop
    // goes on with the deadlines.
    const int count = epoll_wait(epoll_, events, std::size(events), millisecondsToNextDeadline());
    for (int i = 0; i < count; ++i) {
      const int socket = events[i].data.fd;
      // Connections not yet looked at stay in `waiting_`, where the destructor closes them.
      if (socket == wake_) return;
      if (socket == listener_) {
        acceptAll();
      } else if (waiting_.contains(socket)) {
        look(socket, (events[i].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0);
      }
    }
    dropLate();
    resumeAcceptingInTime();
  }
}

// Takes connections until the queue is empty. The listening socket must be non-blocking, or the
// last `accept4` would hold up the thread and with it the other clients' deadlines.
void Gate::acceptAll() {
  while (true) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int socket = accept4(listener_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      // A client that gave up in the queue.
      if (errno == ECONNABORTED || errno == EINTR) continue;
      // Out of files or memory: the queue holds the connections until some close.
      return pauseAccepting();
    }
    std::string host = hostOf(reinterpret_cast<const sockaddr&>(address));
    // A refused connection got no place, so it is closed without giving one back.
    if (const char* why = places_.take(host)) {
      refuseAtOnce(socket, why);
      continue;
    }
    // Entered before it is watched, because `drop` looks it up here if watching fails.
    waiting_[socket] = {std::move(host), address, size, Clock::now() + std::chrono::seconds(limits_.headSeconds)};
    // Edge-triggered, because `look` leaves an unfinished head in the socket. Otherwise those
    // unread bytes would wake the thread again and again until the rest came.
    if (!watch(epoll_, socket, EPOLLIN | EPOLLRDHUP | EPOLLET)) drop(socket);
  }
}

void Gate::pauseAccepting() {
  // With no events asked for, the connections left in the queue do not wake the thread in a busy
  // loop.
  watch(epoll_, listener_, 0, EPOLL_CTL_MOD);
  resumeAccepting_ = Clock::now() + kPauseWhenFull;
}

void Gate::resumeAcceptingInTime() {
  if (!resumeAccepting_ || Clock::now() < *resumeAccepting_) return;
  resumeAccepting_.reset();
  // The listener is level-triggered, so connections that queued up during the pause are reported
  // at the next wait.
  watch(epoll_, listener_, EPOLLIN, EPOLL_CTL_MOD);
}

void Gate::look(int socket, bool hungUp) {
  Waiting& waiting = waiting_.at(socket);
  static thread_local std::string bytes(kLongestHead, '\0');
  if (waiting.closing) {
    ssize_t count = 0;
    // Reads until nothing is left. A count of 0 means that the client has closed; EAGAIN means
    // that it may still send, so the connection stays until its deadline.
    while ((count = recv(socket, bytes.data(), bytes.size(), 0)) > 0) {
    }
    if (count == 0 || errno != EAGAIN) drop(socket);
    return;
  }

  // Peeking leaves the head in the socket, so whoever `admit_` hands it to can read it from the
  // first byte.
  const ssize_t count = recv(socket, bytes.data(), bytes.size(), MSG_PEEK);
  if (count <= 0) {
    if (count == 0 || errno != EAGAIN) drop(socket);
    return;
  }
  // The buffer is shared by the thread's connections, so what lies beyond `count` may come from
  // another one.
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
  // The socket stays open, so it has to be taken off epoll by hand before its new owner gets it.
  epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
  admit_(socket, admitted.address, admitted.size);
}

void Gate::answer(int socket, Status status, const char* why) {
  sendRefusal(socket, status, why);
  shutdown(socket, SHUT_WR);
  Waiting& waiting = waiting_.at(socket);
  waiting.closing = true;
  waiting.deadline = Clock::now() + kDrainTime;
  // Bytes that came before the answer raise no new event, so they are drained here. This may drop
  // the connection, after which `waiting` refers to nothing.
  look(socket, false);
}

Gate::Waiting Gate::leave(int socket) {
  const auto found = waiting_.find(socket);
  const Waiting left = found->second;
  waiting_.erase(found);
  return left;
}

void Gate::drop(int socket) {
  places_.giveBack(leave(socket).host);
  close(socket);
}

// Gives the timeout for `epoll_wait`, where -1 means no limit. Time left is rounded up, 0.4 ms to
// 1, since 0 would spin until the deadline. A deadline already past gives 0, as a negative number
// would wait without end.
int Gate::millisecondsToNextDeadline() const {
  Clock::time_point next = resumeAccepting_.value_or(Clock::time_point::max());
  for (const auto& [socket, waiting] : waiting_) next = std::min(next, waiting.deadline);
  if (next == Clock::time_point::max()) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
  return static_cast<int>(std::max<decltype(left)>(left, 0));
}

void Gate::dropLate() {
  const auto now = Clock::now();
  // Gathered first, because `drop` and `answer` can erase from `waiting_`, which would break the
  // loop over it.
  std::vector<int> late;
  for (const auto& [socket, waiting] : waiting_) {
    if (waiting.deadline <= now) late.push_back(socket);
  }
  for (const int socket : late) {
    // A connection that was answered has used up its draining time; the others get their answer
    // now and a new, short deadline.
    if (waiting_.at(socket).closing) {
      drop(socket);
    } else {
      answer(socket, Status::tooSlow, "the request came too slowly");
    }
  }
}

}  // namespace dollvane::service
