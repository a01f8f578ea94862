#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dollvane::platform {

/// Names and values as they are; the client encodes them.
using Query = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
  /// Why no whole reply arrived; empty when one did, whatever its status.
  std::string error;
  int status = 0;
  std::string body;
};

/// GET requests that never block a frame.
class Http {
 public:
  virtual ~Http() = default;

  /// `done` runs exactly once, inside a later `poll`.
  virtual void get(const std::string& url, const Query& query, std::function<void(const HttpReply&)> done) = 0;
  /// Moves the requests on and delivers the finished ones. The main loop calls it between frames.
  virtual void poll() = 0;
  virtual bool busy() const = 0;
};

}  // namespace dollvane::platform
