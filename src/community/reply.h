#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/http.h"

namespace dollvane::community {

/// What the game reads of an answer from the web service. Any answer at all can be read.
class Reply {
 public:
  explicit Reply(const platform::HttpReply& http);

  /// Why this is not a JSON object with a 2xx status; empty if it is one.
  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }
  /// The service was reached, and turned the request down with a 4xx status.
  bool refused() const { return refused_; }
  /// The HTTP status; 0 when no reply arrived.
  int status() const { return status_; }
  /// It would be a good reply, but holds a JSON list.
  bool isList() const { return isList_; }

  /// A member that is a text, with any byte that is no UTF-8 replaced.
  std::optional<std::string> text(const std::string& name) const;
  /// A member that is a number or a numeric text, read as records are; otherwise 0.
  int whole(const std::string& name) const;

 private:
  std::string error_;
  int status_ = 0;
  bool refused_ = false;
  bool isList_ = false;
  std::map<std::string, std::string> texts_;
  std::map<std::string, int> numbers_;
};

}  // namespace dollvane::community
