#pragma once

#include <optional>
#include <string>

namespace dollvane::platform {

struct WriteResult {
  bool written = true;
  std::string error;
};

/// Texts by key, kept on the device.
class Store {
 public:
  virtual ~Store() = default;

  /// The value last set, whether or not it has been written yet.
  virtual std::optional<std::string> get(const std::string& key) const = 0;
  /// The key stays pending until a flush succeeds. Setting the value that it has costs no write.
  virtual void set(const std::string& key, std::string value) = 0;
  /// Forces every pending key onto the device: all of them, or none.
  [[nodiscard]] virtual WriteResult flush() = 0;
};

}  // namespace dollvane::platform
