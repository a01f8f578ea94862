#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dollvane::display {

/// Handlers by name, so that attaching one twice attaches it once. A running handler may add and remove any.
template <class... Arguments>
class Handlers {
 public:
  using Handler = std::function<void(Arguments...)>;

  void add(std::string_view name, Handler handler) {
    remove(name);
    entries_.push_back({std::string(name), std::move(handler)});
  }
  void remove(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.name == name; });
  }
  bool has(std::string_view name) const {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return true;
    }
    return false;
  }

  void run(Arguments... arguments) const {
    for (const Entry& entry : std::vector<Entry>(entries_)) {
      if (has(entry.name)) entry.handler(arguments...);
    }
  }

 private:
  struct Entry {
    std::string name;
    Handler handler;
  };
  std::vector<Entry> entries_;
};

}  // namespace dollvane::display
