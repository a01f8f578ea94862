#pragma once

#include <sys/socket.h>

#include <map>
#include <mutex>
#include <string>

namespace dollvane::service {

struct Limits {
  /// Connections that the service holds at once, from their acceptance to their close. The server keeps it to at most
  /// half the files that the process may open.
  int connections = 512;
  /// Connections of one address that it holds at once.
  int perAddress = 16;
  /// How long a connection may take to send its head, and then stay idle.
  int headSeconds = 5;
};

/// The address of a socket without its port, as a key.
std::string hostOf(const sockaddr& address);

/// The places for connections: so many in all, and so many for one address. A connection takes one when it is
/// accepted and gives it back when it is closed, on whichever thread that happens.
class Places {
 public:
  explicit Places(const Limits& limits) : limits_(limits) {}

  /// Takes a place for a connection from `host`. Null if it got one; else why not.
  const char* take(const std::string& host);
  void giveBack(const std::string& host);

 private:
  std::mutex mutex_;
  Limits limits_;
  int taken_ = 0;
  std::map<std::string, int> perAddress_;
};

}  // namespace dollvane::service
