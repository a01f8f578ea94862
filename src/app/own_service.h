#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"
#include "service/server.h"
#include "state/settings.h"

namespace dollvane::app {

/// `settings` with the four addresses of the web service at `url`, or with none if that is empty.
Settings withService(Settings settings, const std::string& url);

/// The web service that runs inside the game, on loopback, when the settings name no other.
class OwnService {
 public:
  /// Uploads are kept in `dataFolder`. If the service cannot start, that is logged and the game goes on without one.
  OwnService(Settings settings, const std::string& dataFolder, platform::Platform& platform);

  /// The settings to play with: those given, with this service's addresses if it runs.
  const Settings& settings() const { return settings_; }

 private:
  Settings settings_;
  service::Service service_;
  std::optional<service::Server> server_;
};

}  // namespace dollvane::app
