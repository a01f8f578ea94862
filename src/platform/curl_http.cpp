#include "platform/curl_http.h"

#include <curl/curl.h>

#include <list>

#include "platform/web_address.h"

namespace dollvane::platform {
namespace {

using Done = std::function<void(const HttpReply&)>;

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
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, limits_.milliseconds);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request must not wait for a name look-up that hangs.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
    // A proxy's loopback is not ours.
    if (url.starts_with("http://127.0.0.1:")) curl_easy_setopt(handle_, CURLOPT_NOPROXY, "*");
    if (const CURLMcode code = curl_multi_add_handle(multi_, handle_)) fail(curl_multi_strerror(code));
  }

  void finish(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) return fail("the reply is too large");
    if (code != CURLE_OK) return fail(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    finished_ = true;
  }

  bool finished() const { return finished_; }
  void deliver() const { done_(reply_); }

 private:
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* request) {
    Request& self = *static_cast<Request*>(request);
    if (self.reply_.body.size() + count > self.limits_.replyBytes) return 0;
    self.reply_.body.append(bytes, count);
    return count;
  }

  void fail(const char* why) {
    reply_ = {.error = why};
    finished_ = true;
  }

  CURLM* multi_;
  CURL* handle_ = curl_easy_init();
  HttpLimits limits_;
  Done done_;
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
