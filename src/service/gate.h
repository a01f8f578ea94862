#pragma once

#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "service/service.h"

namespace dollvane::service {

struct Limits {
  /// Connections of one address that may wait for their heads at once.
  int perAddress = 16;
  /// How long a connection may take to send its head, and then stay idle.
  int headSeconds = 5;
};

/// Where a new connection waits, on a thread of its own, until its request head is in. An address may keep only so
/// many connections waiting, and a head must come in time, so that slow or idle clients hold nothing that another
/// needs. A head that the server could not take is answered here, in the service's JSON, and the connection closed.
class Gate {
 public:
  /// Hands each connection whose head is in to `admit`, which owns the socket from then on.
  using Admit = std::function<void(int socket, const sockaddr_storage& address, socklen_t size)>;

  /// Takes over the listening socket, which it closes.
  Gate(int listener, Limits limits, Admit admit);
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;
  /// Closes every connection that still waits.
  ~Gate();

 private:
  using Clock = std::chrono::steady_clock;

  struct Waiting {
    std::string from;
    sockaddr_storage address;
    socklen_t size;
    Clock::time_point deadline;
    /// Answered, and only being drained so that the answer is not lost to a reset.
    bool closing = false;
  };

  void run();
  void acceptAll();
  void look(int socket, bool hungUp);
  void answer(int socket, Status status, const char* why);
  /// Forgets a connection, which stays open.
  Waiting leave(int socket);
  void drop(int socket);
  int millisecondsToNextDeadline() const;
  void dropLate();

  int listener_;
  int epoll_;
  int wake_;
  Limits limits_;
  Admit admit_;
  std::map<int, Waiting> waiting_;
  std::map<std::string, int> perAddress_;
  std::thread thread_;
};

}  // namespace dollvane::service
