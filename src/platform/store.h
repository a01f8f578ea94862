#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dollvane::platform {

struct WriteResult {
  bool written = true;
  std::string error;
};

/// What opening the store found, until the player has been told. A sound store has nothing to tell.
struct StoreOpening {
  /// The file failed its check, or was missing while the kept copy of an earlier start was there.
  bool damaged = false;
  /// Where the damaged file was put, if there was one.
  std::string setAside;
  /// The keys that the damaged file gave.
  std::vector<std::string> fromFile;
  /// The keys that the damaged file could not give and the kept copy did. A key in neither was lost.
  std::vector<std::string> fromCopy;
};

/// Texts by key, kept on the device.
class Store {
 public:
  virtual ~Store() = default;

  /// The value last set, whether or not it has been written yet.
  virtual std::optional<std::string> get(const std::string& key) const = 0;
  /// The key stays pending until a flush succeeds. Setting the value that it has costs no write.
  virtual void set(const std::string& key, std::string value) = 0;
  /// Forces every pending key onto the device: all of them, or none. A store whose file was removed or replaced since
  /// it was opened is written again whole, in a new file at its place.
  [[nodiscard]] virtual WriteResult flush() = 0;
  virtual const StoreOpening& opening() const = 0;
  /// Notes on the device that the player has been told what `opening()` tells, so that no later opening tells it.
  [[nodiscard]] virtual WriteResult told() = 0;
};

}  // namespace dollvane::platform
