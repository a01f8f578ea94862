#pragma once

#include <cstddef>
#include <memory>

#include "platform/http.h"

namespace dollvane::platform {

/// A request that passes one of these ends as a failure.
struct HttpLimits {
  long milliseconds = 20'000;
  std::size_t replyBytes = 8 << 20;
};

/// The web client. It fetches http and https addresses only and verifies certificates. Requests that are still out
/// when it is destroyed are dropped without a call.
std::unique_ptr<Http> makeHttp(HttpLimits limits = {});

}  // namespace dollvane::platform
