#pragma once

#include <memory>

#include "platform/desktop/input.h"
#include "platform/desktop/window.h"
#include "platform/house_adverts.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/store.h"
#include "platform/uniform_random.h"

namespace dollvane::platform {

/// The platform that people play on: a window, speakers, and the store in the user's data folder.
class DesktopPlatform final : public Platform {
 public:
  /// Throws a std::runtime_error meant for the player if the store or the window cannot be opened.
  explicit DesktopPlatform(Presenting presenting = Presenting::best);

  Window& screen() override { return window_; }
  Sound& sound() override { return *sound_; }
  Http& http() override { return *http_; }
  HouseAdverts& adverts() override { return adverts_; }
  Store& store() override { return *store_; }
  Input& input() { return input_; }

  void copyToClipboard(const std::string& text) override;
  bool openLink(const std::string& url) override;
  double random() override { return random_.next(); }
  void log(const std::string& line) override;

 private:
  std::unique_ptr<Store> store_;
  Window window_;
  Input input_{window_};
  std::unique_ptr<Sound> sound_;
  std::unique_ptr<Http> http_;
  HouseAdverts adverts_;
  UniformRandom random_;
};

}  // namespace dollvane::platform
