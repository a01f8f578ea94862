/*
 * Judges whether the bytes received so far are a whole request head that the server takes.
 * `judgeHead` keeps nothing between calls: it starts again from the first byte each time, and so
 * can refuse a bad line before the rest has come. It goes line by line, the request line first and
 * then headers up to an empty line, and checks the host count and the end of the bytes last.
 */
#include "service/request_head.h"

#include <algorithm>

#include "state/text.h"

namespace dollvane::service {
namespace {

using Kind = HeadVerdict::Kind;

HeadVerdict refused(Status status, const char* why) { return {Kind::refused, status, why}; }
HeadVerdict malformed(const char* why) { return refused(Status::badRequest, why); }

bool isTokenCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isTokenCharacter); }

// Bytes from 0x80 fail whether `char` is signed or not: they are either negative or above the
// upper limit.
bool isVisible(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7F; });
}

/// Blanks, tabs, visible characters and any byte above them.
bool isFieldValue(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c == '\t' || (c >= ' ' && c != 0x7F); });
}

// `lower` must be in lower case already, as only `text` is folded.
bool lowerEquals(std::string_view text, std::string_view lower) {
  return std::ranges::equal(text, lower, [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

/// Null when the line is a request line that the server takes; else why not, with its status in `status`.
const char* requestLineFault(std::string_view line, Status& status, bool& needsHost) {
  const auto parts = split(line, " ");
  if (parts.size() != 3 || !isToken(parts[0]) || !isVisible(parts[1])) return "the request line is malformed";
  const std::string_view version = parts[2];
  needsHost = version == "HTTP/1.1";
  if (needsHost || version == "HTTP/1.0") return nullptr;
  // "HTTP/2.0" has eight characters with the dot at index 6, so it gets the version status;
  // "HTTP/2" is too short and counts as malformed.
  const bool wellFormed = version.size() == 8 && version.starts_with("HTTP/") && version[6] == '.';
  if (wellFormed) status = Status::wrongVersion;
  return wellFormed ? "only HTTP/1.0 and 1.1 are spoken here" : "the request line is malformed";
}

}  // namespace

HeadVerdict judgeHead(std::string_view bytes) {
  std::size_t at = 0;
  bool needsHost = false;
  int hosts = 0;
  for (bool first = true;; first = false) {
    const std::size_t end = bytes.find('\n', at);
    if (end == bytes.npos) {
      // No line end yet: more bytes may help only while the limit is not reached. At the limit,
      // the status tells whether the request line or the headers were too long.
      if (bytes.size() < kLongestHead) return {};
      return first ? refused(Status::addressTooLong, "the address is too long")
                   : refused(Status::headTooLarge, "the headers are too long");
    }
    // The first test keeps `end - 1` from reaching before the line, or before the first byte.
    if (end == at || bytes[end - 1] != '\r') return malformed("a line ends without CR LF");
    const std::string_view line = bytes.substr(at, end - 1 - at);
    at = end + 1;

    if (first) {
      Status status = Status::badRequest;
      if (const char* fault = requestLineFault(line, status, needsHost)) return refused(status, fault);
      continue;
    }
    if (line.empty()) break;
    const std::size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    // Without a colon the value is empty; `colon + 1` would wrap round to 0 there and take the
    // whole line.
    const std::string_view value = trimmed(line.substr(colon == line.npos ? line.size() : colon + 1));
    if (colon == line.npos || !isToken(name) || !isFieldValue(value)) return malformed("a header is malformed");
    if (lowerEquals(name, "host")) ++hosts;
    // A length of exactly "0" passes, as it announces no body; "00" is refused.
    if (lowerEquals(name, "transfer-encoding") || (lowerEquals(name, "content-length") && value != "0")) {
      return malformed("a request has no body");
    }
  }
  // HTTP/1.0 may leave the host out, but neither version may give it twice.
  if (hosts > 1 || (needsHost && hosts == 0)) return malformed("a request names one host");
  // Anything after the empty line, be it a body or a second request, is refused.
  if (at != bytes.size()) return malformed("one request a connection");
  return {.kind = Kind::whole};
}

}  // namespace dollvane::service
