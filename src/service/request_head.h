#pragma once

#include <cstddef>
#include <string_view>

#include "service/service.h"

namespace dollvane::service {

/// The most of a request that the service reads before it answers: the longest upload, with every byte escaped, and
/// the headers of any client fit into it.
inline constexpr std::size_t kLongestHead = 32 << 10;

/// What the first bytes of a connection say.
struct HeadVerdict {
  enum class Kind { incomplete, whole, refused };
  Kind kind = Kind::incomplete;
  /// For a refusal: its status, and why.
  Status status = Status::badRequest;
  const char* why = "";
};

/// Judges the bytes that a client has sent so far, at most kLongestHead of them. A whole head is one GET, HEAD or other
/// request of HTTP/1.0 or 1.1 in the plain form of the standard: lines that end in CR LF, header names without blanks,
/// one Host for HTTP/1.1, no body and nothing after it. Anything else is refused here, before the server sees it.
HeadVerdict judgeHead(std::string_view bytes);

}  // namespace dollvane::service
