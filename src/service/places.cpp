/*
 * Counts the connections held in all and for each host, under one lock, so that the check and the
 * count are a single step.
 */
#include "service/places.h"

#include <netinet/in.h>

#include <cstddef>

namespace dollvane::service {

// The key is the raw address, 4 or 16 bytes that may include zeros, and not readable text.
std::string hostOf(const sockaddr& address) {
  const auto* bytes = reinterpret_cast<const char*>(&address);
  if (address.sa_family == AF_INET6) return {bytes + offsetof(sockaddr_in6, sin6_addr), sizeof(in6_addr)};
  return {bytes + offsetof(sockaddr_in, sin_addr), sizeof(in_addr)};
}

const char* Places::take(const std::string& host) {
  const std::lock_guard lock(mutex_);
  if (taken_ >= limits_.connections) return "the service is busy";
  int& ofHost = perAddress_[host];
  if (ofHost >= limits_.perAddress) return "too many connections from one address";
  ++ofHost;
  ++taken_;
  return nullptr;
}

void Places::giveBack(const std::string& host) {
  const std::lock_guard lock(mutex_);
  const auto found = perAddress_.find(host);
  if (found == perAddress_.end()) return;
  --taken_;
  // Hosts without connections are removed, so the map does not grow with each address seen.
  if (--found->second == 0) perAddress_.erase(found);
}

}  // namespace dollvane::service
