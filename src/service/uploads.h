#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/database.h"

namespace dollvane::service {

/// The uploaded characters by id, in the file service.db of a folder, which is made if need be. The file is checked
/// when it is opened: a sound one is copied to service.kept.db, and a damaged one is set aside as
/// service.db.damaged-N and replaced by every upload that it and the copy still give. Failures throw.
class Uploads {
 public:
  explicit Uploads(const std::string& folder);

  /// The first upload under an id stands. True if `code` is what the id now holds, and it is safely on the disk.
  bool add(std::string_view id, std::string_view code);
  std::optional<std::string> find(std::string_view id);

 private:
  platform::Database database_;
};

}  // namespace dollvane::service
