#pragma once

#include <cstddef>
#include <memory>

#include "platform/http.h"

namespace dollvane::platform {

/// A request that passes one of these ends as a failure, so that the player waits for a slow service only so long.
struct HttpLimits {
  /// The whole request, redirects and all, however the service trickles.
  long milliseconds = 15'000;
  /// How long the service may send nothing, from the start of the connection on, checked once a second. The head of a
  /// reply counts line by line.
  long silentSeconds = 8;
  std::size_t replyBytes = 8 << 20;
};

/// The web client. It fetches http and https addresses only and verifies certificates. It follows a redirect only to
/// the same scheme, host and port, five at the most. Requests that are still out when it is destroyed are dropped
/// without a call.
std::unique_ptr<Http> makeHttp(HttpLimits limits = {});

}  // namespace dollvane::platform
