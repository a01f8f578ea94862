#pragma once

#include <string>

#include "platform/screen.h"

namespace dollvane::platform {

class AdvertService;
class Http;
class Sound;
class Store;

/// Everything that the game asks of the device. desktop/ and headless/ implement it.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual Screen& screen() = 0;
  virtual Sound& sound() = 0;
  virtual Http& http() = 0;
  virtual AdvertService& adverts() = 0;
  /// The save store "dvxsave", open for as long as the game runs.
  virtual Store& store() = 0;

  virtual void copyToClipboard(const std::string& text) = 0;
  /// Opens an http or https address in the browser and says whether it did. Any other address is refused.
  virtual bool openLink(const std::string& url) = 0;
  /// Uniform in [0, 1).
  virtual double random() = 0;
  /// A line of debug output, which the player never sees.
  virtual void log(const std::string& line) = 0;
};

}  // namespace dollvane::platform
