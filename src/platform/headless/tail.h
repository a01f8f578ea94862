#pragma once

#include <cstddef>
#include <deque>
#include <type_traits>
#include <utility>

namespace dollvane::platform {

/// Adds an item and forgets the oldest ones beyond `most`, so that what a long run records stays bounded.
template <class Item>
void keepTail(std::deque<Item>& items, std::type_identity_t<Item> item, std::size_t most) {
  items.push_back(std::move(item));
  while (items.size() > most) items.pop_front();
}

}  // namespace dollvane::platform
