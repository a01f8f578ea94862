#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/folders.h"
#include "platform/headless/headless_screen.h"
#include "platform/headless/recorded_sound.h"
#include "platform/house_adverts.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/uniform_random.h"

namespace dollvane::platform {

struct HeadlessOptions {
  /// The store's folder. Empty: a new one that lasts as long as the platform.
  std::string store;
  std::uint64_t seed = 1;
  PixelSize screen{540, 1026};
  /// Makes the web client at the start and at every restart. Empty: the real one.
  std::function<std::unique_ptr<Http>()> http;
};

/// The platform of tests and tools. The store and the web client are real; the rest is recorded. Nothing in it goes by
/// the clock: web replies come in step with the frames (`LockstepHttp`), so that the same events on the same seed play
/// the same game.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(const HeadlessOptions& options = {});

  HeadlessScreen& screen() override { return screen_; }
  RecordedSound& sound() override { return sound_; }
  Http& http() override { return *http_; }
  HouseAdverts& adverts() override { return adverts_; }
  Store& store() override { return *store_; }

  void copyToClipboard(const std::string& text) override { clipboard = text; }
  bool openLink(const std::string& url) override;
  double random() override;
  void log(const std::string& line) override;

  /// What ending the process and starting it again does: keys that were not flushed and requests that are out are
  /// lost, and screen and sound start afresh. The clipboard stays and the random numbers go on.
  void restart();
  /// Puts something else in the place of the web client, until the next restart. Its replies, too, come in step.
  void useHttp(std::unique_ptr<Http> http);
  const std::string& storeFolder() const { return options_.store; }

  static constexpr std::size_t kLinksKept = 100;
  static constexpr std::size_t kLogLinesKept = 1'000;
  static constexpr std::size_t kLongestLogLine = 1'000;

  std::string clipboard;
  /// The links opened last, the newest last.
  std::deque<std::string> links;
  /// The tail of the debug log. A line longer than kLongestLogLine bytes is cut short and ends in "...".
  std::deque<std::string> logLines;
  /// `random` gives these first, and then returns to its seeded run.
  std::deque<double> nextRandoms;

 private:
  HeadlessOptions options_;
  std::optional<TemporaryFolder> temporaryStore_;
  UniformRandom random_;
  HeadlessScreen screen_;
  RecordedSound sound_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Http> http_;
  HouseAdverts adverts_;
};

}  // namespace dollvane::platform
