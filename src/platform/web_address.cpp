/*
 * Checks, compares and builds addresses as text, and fetches nothing itself. The web address test
 * looks only at characters and the scheme, while the origin comparison has libcurl parse both
 * sides into one comparable string. The query builder escapes names and values but takes the
 * address before them as already encoded.
 */
#include "platform/web_address.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace dollvane::platform {
namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string encoded(std::string_view text) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string result;
  for (const char c : text) {
    // Unsigned, so that bytes from 0x80 up still give digit indexes of 0 to 15: "é" in UTF-8
    // becomes %C3%A9.
    const auto byte = static_cast<unsigned char>(c);
    if (kPlain.find(lowered(c)) != kPlain.npos) {
      result += c;
    } else {
      result += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return result;
}

/// Scheme, host and port, in small letters, with the port that the scheme implies when none is given.
std::optional<std::string> originOf(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
  if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  std::string origin;
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    if (curl_url_get(parts.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
    // The blank after each piece keeps host and port from running together; an https address
    // without a port ends in "443 ".
    origin = origin + text + ' ';
    curl_free(text);
  }
  std::ranges::transform(origin, origin.begin(), lowered);
  return origin;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  // Taken as unsigned, or the bytes of non-ASCII letters would count as blanks where char is
  // signed.
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == url.npos) return false;

  std::string scheme(url.substr(0, schemeEnd));
  std::ranges::transform(scheme, scheme.begin(), lowered);
  const std::string_view rest = url.substr(schemeEnd + 3);
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/\\?#:") != 0;
}

bool isSameOrigin(const std::string& from, const std::string& to) {
  const auto origin = originOf(from);
  // Two addresses that do not parse both give nullopt, which would compare equal without the first
  // test.
  return origin && origin == originOf(to);
}

std::string withQuery(std::string_view url, const Query& query) {
  // A query must stand before the fragment, so the fragment is dropped: "/b?x=1#top" with y=2
  // gives "/b?x=1&y=2".
  std::string result(url.substr(0, url.find('#')));
  char separator = result.find('?') == result.npos ? '?' : '&';
  for (const auto& [name, value] : query) {
    result += std::exchange(separator, '&') + encoded(name) + '=' + encoded(value);
  }
  return result;
}

}  // namespace dollvane::platform
