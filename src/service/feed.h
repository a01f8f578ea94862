#pragma once

#include <string>

namespace dollvane::service {

/// What the featured boards and the mailbox show. The fields of both texts are joined by broken bars.
struct Feed {
  /// A game fetches the texts only when this is greater than the version that it holds.
  int version = 0;
  /// The dates of the two boards, the 30 records of each, and the 30 links of the second.
  std::string featured;
  /// How many gifts there are, and then each as "id|avatar|gems|title|description|date|link", the oldest first.
  std::string gifts;
};

/// The feed that feed.txt and the tables `weekly` and `creators` in the folder `art` describe. A mistake in one of
/// them is thrown as a display::ArtError.
Feed readFeed(const std::string& art);

}  // namespace dollvane::service
