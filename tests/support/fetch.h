/*
 * Makes the polled web client usable as a plain blocking call: send, poll until idle, return the
 * one reply.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/curl_http.h"

namespace dollvane::tests {

inline void finish(platform::Http& http) {
  // An idle client is not polled at all; a busy one is polled about every half millisecond.
  for (; http.busy(); usleep(500)) http.poll();
}

/// One request with the game's own web client.
inline platform::HttpReply fetch(const std::string& url, const platform::Query& query = {},
                                 platform::HttpLimits limits = {}) {
  const auto http = platform::makeHttp(limits);
  std::vector<platform::HttpReply> replies;
  http->get(url, query, [&](const platform::HttpReply& reply) { replies.push_back(reply); });
  EXPECT_TRUE(replies.empty()) << "a reply comes only inside poll";
  finish(*http);
  EXPECT_EQ(replies.size(), 1u);
  // With no reply, at() throws instead of reading past the end.
  return replies.at(0);
}

}  // namespace dollvane::tests
