#pragma once

#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "service/places.h"
#include "service/service.h"

namespace dollvane::service {

/// Where a new connection waits, on a thread of its own, until its request head is in. Every connection takes one of
/// the places first, and one beyond them is answered 503 at once, so that no crowd holds more files than the process
/// has. A head must come in time, so that slow or idle clients hold nothing that another needs. A head that the server
/// could not take is answered here, in the service's JSON, and the connection closed. Nothing here waits for a client.
class Gate {
 public:
  /// Hands each connection whose head is in to `admit`, which owns the socket and its place from then on.
  using Admit = std::function<void(int socket, const sockaddr_storage& address, socklen_t size)>;

  /// Takes over the listening socket, which it closes. The places must outlive the gate.
  Gate(int listener, Places& places, Limits limits, Admit admit);
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;
  /// Closes every connection that still waits.
  ~Gate();

 private:
  using Clock = std::chrono::steady_clock;

  struct Waiting {
    std::string host;
    sockaddr_storage address;
    socklen_t size;
    Clock::time_point deadline;
    /// Answered, and only being drained so that the answer is not lost to a reset.
    bool closing = false;
  };

  void run();
  void acceptAll();
  /// Stops accepting for a while: the connections wait in the queue, and the thread goes on with the others.
  void pauseAccepting();
  void resumeAcceptingInTime();
  void look(int socket, bool hungUp);
  void answer(int socket, Status status, const char* why);
  /// Forgets a connection, which stays open and keeps its place.
  Waiting leave(int socket);
  void drop(int socket);
  int millisecondsToNextDeadline() const;
  void dropLate();

  int listener_;
  int epoll_;
  int wake_;
  Places& places_;
  Limits limits_;
  Admit admit_;
  std::map<int, Waiting> waiting_;
  std::optional<Clock::time_point> resumeAccepting_;
  std::thread thread_;
};

}  // namespace dollvane::service
