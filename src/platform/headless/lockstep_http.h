#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

#include "platform/http.h"

namespace dollvane::platform {

/// A web client whose replies come in step with the frames rather than with the clock, so that a scripted run plays
/// the same however fast the service or the machine is. A reply is given at the first `poll` after its request was
/// sent, in the order of the requests; that poll waits for it up to `patience`. A request that has not been answered by
/// then is late: its reply is given at the first poll after it arrives, and only such a run may not repeat.
class LockstepHttp final : public Http {
 public:
  explicit LockstepHttp(std::unique_ptr<Http> client,
                        std::chrono::milliseconds patience = std::chrono::milliseconds(5'000));

  void get(const std::string& url, const Query& query, std::function<void(const HttpReply&)> done) override;
  void poll() override;
  bool busy() const override { return !requests_.empty(); }

 private:
  struct Request {
    std::function<void(const HttpReply&)> done;
    std::optional<HttpReply> reply;
    /// Due: sent before the poll that is running, which waits for it.
    enum class Standing { sent, due, late } standing = Standing::sent;
  };

  /// Polls the client until every due request has its reply, or `patience` has passed and they are late.
  void awaitDue();

  std::unique_ptr<Http> client_;
  std::chrono::milliseconds patience_;
  /// By pointer, since the client's callbacks write into them while the queue shifts.
  std::deque<std::shared_ptr<Request>> requests_;
};

}  // namespace dollvane::platform
