#include "platform/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <list>

#include "platform/web_address.h"

namespace dollvane::platform {
namespace {

using Done = std::function<void(const HttpReply&)>;
using Clock = std::chrono::steady_clock;

/// One transfer. libcurl keeps its address, so it never moves.
class Request {
 public:
  Request(CURLM* multi, HttpLimits limits, Done done) : multi_(multi), limits_(limits), done_(std::move(done)) {}
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  ~Request() {
    curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
  }

  void start(const std::string& url) {
    if (!isWebAddress(url)) return fail("not an http or https address");
    deadline_ = Clock::now() + std::chrono::milliseconds(limits_.milliseconds);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, std::min(limits_.silentSeconds * 1000, limits_.milliseconds));
    // The library's own rule for slow transfers looks at an average, which the first bytes of a reply keep up for
    // seconds after the service has fallen silent.
    curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, endIfSilent);
    curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, receiveHead);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request must not wait for a name look-up that hangs.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
    // A proxy's loopback is not ours.
    if (url.starts_with("http://127.0.0.1:")) curl_easy_setopt(handle_, CURLOPT_NOPROXY, "*");
    send(url);
  }

  void finish(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) return fail("the reply is too large");
    if (code == CURLE_ABORTED_BY_CALLBACK) return fail("the service has fallen silent");
    if (code != CURLE_OK) return fail(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    const char* location = nullptr;
    curl_easy_getinfo(handle_, CURLINFO_REDIRECT_URL, &location);
    if (location && status >= 300 && status < 400) return redirect(location);
    reply_.status = static_cast<int>(status);
    finished_ = true;
  }

  bool finished() const { return finished_; }
  void deliver() const { done_(reply_); }

 private:
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* request) {
    Request& self = *static_cast<Request*>(request);
    self.heard_ = Clock::now();
    if (self.reply_.body.size() + count > self.limits_.replyBytes) return 0;
    self.reply_.body.append(bytes, count);
    return count;
  }

  static std::size_t receiveHead(char*, std::size_t, std::size_t count, void* request) {
    static_cast<Request*>(request)->heard_ = Clock::now();
    return count;
  }

  /// Called at least once a second while a transfer runs.
  static int endIfSilent(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const Request& self = *static_cast<Request*>(request);
    return Clock::now() - self.heard_ > std::chrono::seconds(self.limits_.silentSeconds);
  }

  void fail(const char* why) {
    reply_ = {.error = why};
    finished_ = true;
  }

  /// Asks `url` on this handle, in the time left of the whole request.
  void send(const std::string& url) {
    url_ = url;
    reply_ = {};
    heard_ = Clock::now();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    if (left <= 0) return fail("the request took too long");
    curl_easy_setopt(handle_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(left));
    if (const CURLMcode code = curl_multi_add_handle(multi_, handle_)) fail(curl_multi_strerror(code));
  }

  /// Another host or port could be anyone's, such as a device on the player's own network.
  void redirect(const std::string& to) {
    if (redirectsLeft_-- == 0) return fail("the service redirects too often");
    if (!isSameOrigin(url_, to)) return fail("the service redirects to another host or port");
    curl_multi_remove_handle(multi_, handle_);
    send(to);
  }

  CURLM* multi_;
  CURL* handle_ = curl_easy_init();
  HttpLimits limits_;
  Done done_;
  std::string url_;
  Clock::time_point deadline_;
  Clock::time_point heard_;
  int redirectsLeft_ = 5;
  HttpReply reply_;
  bool finished_ = false;
};

class CurlHttp final : public Http {
 public:
  explicit CurlHttp(HttpLimits limits) : limits_(limits) {}

  void get(const std::string& url, const Query& query, Done done) override {
    // Most runs never go online, so only the first request pays for starting libcurl and its TLS.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!multi_) multi_.reset(curl_multi_init());
    requests_.emplace_back(multi_.get(), limits_, std::move(done)).start(withQuery(url, query));
  }

  void poll() override {
    if (requests_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      void* request = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
      static_cast<Request*>(request)->finish(message->data.result);
    }
    // Taken out before any is delivered, since a reply's handler may send the next request.
    for (const Request& request : takeFinished()) request.deliver();
  }

  bool busy() const override { return !requests_.empty(); }

 private:
  std::list<Request> takeFinished() {
    std::list<Request> finished;
    for (auto next = requests_.begin(); next != requests_.end();) {
      const auto request = next++;
      if (request->finished()) finished.splice(finished.end(), requests_, request);
    }
    return finished;
  }

  HttpLimits limits_;
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{nullptr, curl_multi_cleanup};
  std::list<Request> requests_;
};

}  // namespace

std::unique_ptr<Http> makeHttp(HttpLimits limits) { return std::make_unique<CurlHttp>(limits); }

}  // namespace dollvane::platform
