#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace dollvane::tests {

/// A server on the loopback that reads a request, sends the first part of its answer at once and the rest a byte at a
/// time, one every `interval`. After the last byte it says nothing more and keeps the connection open until the client
/// or the server goes. It serves one connection at a time.
class TricklingServer {
 public:
  TricklingServer(std::string atOnce, std::string trickled, std::chrono::milliseconds interval);
  TricklingServer(const TricklingServer&) = delete;
  TricklingServer& operator=(const TricklingServer&) = delete;
  ~TricklingServer();

  /// As in "http://127.0.0.1:40123".
  const std::string& url() const { return url_; }

 private:
  void serve();
  void trickle(int client);
  /// Waits `time`, or less if the client hangs up or the server goes; says whether both are still there.
  bool stillThereAfter(int client, std::chrono::milliseconds time);

  std::string atOnce_;
  std::string trickled_;
  std::chrono::milliseconds interval_;
  int listener_;
  std::string url_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace dollvane::tests
