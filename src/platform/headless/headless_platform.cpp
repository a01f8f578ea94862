/*
 * Backs the platform's interface with recorders, a seeded random run and a real store. The
 * constructor fixes the store's folder and leaves the rest to `restart`, so a first start and a
 * later one take the same path.
 */
#include "platform/headless/headless_platform.h"

#include "platform/curl_http.h"
#include "platform/headless/lockstep_http.h"
#include "platform/headless/tail.h"
#include "platform/sqlite_store.h"
#include "platform/web_address.h"

namespace dollvane::platform {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : options_(options), random_(options.seed), screen_(options.screen) {
  // The path is copied into the options, so every restart opens the same folder.
  if (options_.store.empty()) options_.store = temporaryStore_.emplace().path();
  restart();
}

bool HeadlessPlatform::openLink(const std::string& url) {
  if (!isWebAddress(url)) return false;
  keepTail(links, url, kLinksKept);
  return true;
}

void HeadlessPlatform::log(const std::string& line) {
  // The limit is on the text before the dots, so a cut line has 1,003 bytes.
  keepTail(logLines, line.size() > kLongestLogLine ? line.substr(0, kLongestLogLine) + "..." : line, kLogLinesKept);
}

double HeadlessPlatform::random() {
  if (nextRandoms.empty()) return random_.next();
  const double number = nextRandoms.front();
  nextRandoms.pop_front();
  return number;
}

void HeadlessPlatform::useHttp(std::unique_ptr<Http> http) { http_ = std::make_unique<LockstepHttp>(std::move(http)); }

void HeadlessPlatform::restart() {
  screen_ = HeadlessScreen(options_.screen);
  sound_ = {};
  adverts_ = {};
  // The factory is asked anew each time, which drops a client set by `useHttp`.
  useHttp(options_.http ? options_.http() : makeHttp());
  store_.reset();  // The old store holds the file until it is gone.
  store_ = openStore(options_.store);
}

}  // namespace dollvane::platform
