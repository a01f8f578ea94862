#pragma once

#include <memory>
#include <optional>
#include <string>

#include "service/gate.h"
#include "service/service.h"

struct MHD_Daemon;

namespace dollvane::service {

struct Endpoint {
  /// A numeric IPv4 or IPv6 address.
  std::string address = "127.0.0.1";
  /// 0: any free one.
  int port = 0;
};

/// Serves a service over HTTP, on threads of its own, for as long as it lives. Every answer is the service's JSON. It
/// holds only so many connections, however large the crowd: beyond the limits a connection is answered 503 at once.
/// The service's faults go to standard error.
class Server {
 public:
  /// Throws a std::runtime_error if it cannot listen there. The service must outlive the server.
  explicit Server(Service& service, const Endpoint& endpoint = {}, Limits limits = {});

  /// Where it listens: "http://127.0.0.1:8080".
  const std::string& url() const { return url_; }

 private:
  Limits limits_;
  /// Outlives the daemon, which gives places back as it closes its connections.
  Places places_;
  std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
  /// Goes first, since it hands connections to the daemon.
  std::optional<Gate> gate_;
  std::string url_;
};

}  // namespace dollvane::service
