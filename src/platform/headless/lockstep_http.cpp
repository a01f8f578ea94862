/*
 * Queues every request beside a wrapped client and hands out replies in request order. `get`
 * passes the request on with a callback that only stores the reply; `poll` marks what was sent as
 * due, has `awaitDue` drive the client, then takes the answered requests off the queue and runs
 * their handlers.
 */
#include "platform/headless/lockstep_http.h"

#include <algorithm>
#include <thread>

namespace dollvane::platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollEvery = std::chrono::microseconds(200);

}  // namespace

LockstepHttp::LockstepHttp(std::unique_ptr<Http> client, std::chrono::milliseconds patience)
    : client_(std::move(client)), patience_(patience) {}

void LockstepHttp::get(const std::string& url, const Query& query, std::function<void(const HttpReply&)> done) {
  auto request = std::make_shared<Request>(Request{.done = std::move(done)});
  requests_.push_back(request);
  client_->get(url, query, [request](const HttpReply& reply) { request->reply = reply; });
}

void LockstepHttp::poll() {
  for (const auto& request : requests_) {
    if (request->standing == Request::Standing::sent) request->standing = Request::Standing::due;
  }
  awaitDue();
  // Taken out before any is given, since a reply's handler may send the next request.
  std::deque<std::shared_ptr<Request>> answered;
  std::erase_if(requests_, [&](const std::shared_ptr<Request>& request) {
    if (!request->reply || request->standing == Request::Standing::sent) return false;
    answered.push_back(request);
    return true;
  });
  for (const auto& request : answered) request->done(*request->reply);
}

void LockstepHttp::awaitDue() {
  const auto unanswered = [](const std::shared_ptr<Request>& request) {
    return request->standing == Request::Standing::due && !request->reply;
  };
  const auto deadline = Clock::now() + patience_;
  // The client is polled at least once even with nothing due, since that is how replies to late
  // requests come in.
  for (client_->poll(); std::ranges::any_of(requests_, unanswered); client_->poll()) {
    if (Clock::now() >= deadline) {
      for (const auto& request : requests_) {
        // A late request no longer counts as `unanswered`, so it holds up one poll at most and not
        // the later ones.
        if (unanswered(request)) request->standing = Request::Standing::late;
      }
      return;
    }
    std::this_thread::sleep_for(kPollEvery);
  }
}

}  // namespace dollvane::platform
