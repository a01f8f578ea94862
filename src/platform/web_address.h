#pragma once

#include <string>
#include <string_view>

#include "platform/http.h"

namespace dollvane::platform {

/// Whether `url` is an http or https address with a host, and without blanks or control characters. Nothing else is
/// ever fetched or opened.
bool isWebAddress(std::string_view url);

/// Whether both addresses have the same scheme, host and port, the port that the scheme implies when none is given.
/// False if either is no address.
bool isSameOrigin(const std::string& from, const std::string& to);

/// `url` with the query percent-encoded after any that it already has.
std::string withQuery(std::string_view url, const Query& query);

}  // namespace dollvane::platform
