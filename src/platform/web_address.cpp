#include "platform/web_address.h"

#include <algorithm>

namespace dollvane::platform {
namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string encoded(std::string_view text) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string result;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (kPlain.find(lowered(c)) != kPlain.npos) {
      result += c;
    } else {
      result += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return result;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == url.npos) return false;

  std::string scheme(url.substr(0, schemeEnd));
  std::ranges::transform(scheme, scheme.begin(), lowered);
  const std::string_view rest = url.substr(schemeEnd + 3);
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/\\?#:") != 0;
}

std::string withQuery(std::string_view url, const Query& query) {
  std::string result(url.substr(0, url.find('#')));
  char separator = result.find('?') == result.npos ? '?' : '&';
  for (const auto& [name, value] : query) {
    result += std::exchange(separator, '&') + encoded(name) + '=' + encoded(value);
  }
  return result;
}

}  // namespace dollvane::platform
