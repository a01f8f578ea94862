/*
 * Wraps a client that answers after a set number of polls and checks that the wrapper hides those
 * delays. One poll of LockstepHttp keeps polling the client until the requests sent before it are
 * answered or its patience runs out, then passes the replies on in the order of sending. The
 * fixture collects the reply bodies and keeps a reference to the client, to count its polls and
 * release late answers.
 */
#include "platform/headless/lockstep_http.h"

#include <gmock/gmock.h>

#include <map>

namespace dollvane::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A client whose request to "N" is answered in its Nth poll after it was sent; one to "never", only on `answer`.
class Slowpoke final : public Http {
 public:
  struct Out {
    std::string url;
    int pollsLeft;
    std::function<void(const HttpReply&)> done;
  };

  void get(const std::string& url, const Query&, std::function<void(const HttpReply&)> done) override {
    // -1 marks a request that no number of polls will answer.
    out_.push_back({url, url == "never" ? -1 : std::stoi(url), std::move(done)});
  }
  void poll() override {
    ++polls;
    // Replies are given only after erase_if has finished, because a reply may call get, which adds
    // to `out_` and would spoil the walk over it.
    std::vector<Out> answered;
    std::erase_if(out_, [&](Out& request) {
      // A request to "1" drops to 0 and is answered in the first poll; one to "7" is answered in
      // the seventh.
      if (request.pollsLeft < 0 || --request.pollsLeft > 0) return false;
      answered.push_back(std::move(request));
      return true;
    });
    for (const Out& request : answered) request.done({.body = request.url});
  }
  bool busy() const override { return !out_.empty(); }

  void answer() {
    for (Out& request : out_) request.pollsLeft = 1;
  }

  int polls = 0;

 private:
  std::vector<Out> out_;
};

struct Lockstep : testing::Test {
  explicit Lockstep(std::chrono::milliseconds patience = std::chrono::minutes(1)) : http(std::move(made), patience) {}

  std::unique_ptr<Slowpoke> made = std::make_unique<Slowpoke>();
  // Members are set up in the order of declaration, so the reference is taken before `http` takes
  // over the pointer. Moving a unique_ptr leaves the object where it is, and the reference stays
  // good.
  Slowpoke& client = *made;
  LockstepHttp http;
  std::vector<std::string> replies;

  void send(const std::string& url) {
    http.get(url, {}, [this](const HttpReply& reply) { replies.push_back(reply.body); });
  }
};

TEST_F(Lockstep, GivesEveryReplyAtThePollAfterItsRequestInTheOrderOfTheRequests) {
  for (const char* url : {"40", "1", "7"}) send(url);
  EXPECT_THAT(replies, IsEmpty());
  // This one poll has to poll the client forty times, and "40" still comes first.
  http.poll();
  EXPECT_THAT(replies, ElementsAre("40", "1", "7"));
  EXPECT_FALSE(http.busy());
}

TEST_F(Lockstep, ARequestSentByAReplyIsAnsweredAtTheNextPoll) {
  // The inner request is sent during a poll and belongs to the next one, so its reply must not
  // arrive in the same poll.
  http.get("1", {}, [this](const HttpReply&) { send("1"); });
  http.poll();
  EXPECT_THAT(replies, IsEmpty());
  EXPECT_TRUE(http.busy());
  http.poll();
  EXPECT_THAT(replies, ElementsAre("1"));
}

struct Impatient : Lockstep {
  Impatient() : Lockstep(std::chrono::milliseconds(20)) {}
};

TEST_F(Impatient, ARequestThatOutwaitsThePatienceHoldsUpNoLaterPoll) {
  send("never");
  send("1");
  http.poll();
  EXPECT_THAT(replies, ElementsAre("1"));
  EXPECT_TRUE(http.busy());

  const int polls = client.polls;
  http.poll();
  // A request that has used up the patience once is only looked at in passing from then on.
  EXPECT_EQ(client.polls, polls + 1) << "it waited again for the late one";
  client.answer();
  http.poll();
  EXPECT_THAT(replies, ElementsAre("1", "never"));
  EXPECT_FALSE(http.busy());
}

}  // namespace
}  // namespace dollvane::platform
