#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dollvane::tests {

/// A server on the loopback that answers with the bytes it is given, however wrong they are.
class CannedServer {
 public:
  /// Without an answer it lets every request wait for ever.
  explicit CannedServer(std::optional<std::string> answer);
  /// Gives these answers in turn, and the last one to every request after them.
  explicit CannedServer(std::vector<std::string> answers);
  ~CannedServer();

  /// A well-formed answer.
  static std::string reply(int status, const std::string& body);

  /// As in "http://127.0.0.1:40123".
  const std::string& url() const { return url_; }
  /// The path and query of each request so far.
  std::vector<std::string> requests() const;

 private:
  void serve(std::vector<std::string> answers);

  int listener_;
  std::string url_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace dollvane::tests
