#pragma once

#include <map>
#include <optional>
#include <string>

#include "service/feed.h"
#include "service/uploads.h"
#include "state/groups/community.h"

namespace dollvane::service {

struct Request {
  std::string method = "GET";
  std::string path;
  /// The query's variables, decoded.
  std::map<std::string, std::string> query;
};

enum class Status {
  ok = 200,
  badRequest = 400,
  notFound = 404,
  wrongMethod = 405,
  tooSlow = 408,
  conflict = 409,
  addressTooLong = 414,
  headTooLarge = 431,
  failed = 500,
  busy = 503,
  wrongVersion = 505
};

struct Reply {
  Status status;
  /// Always a JSON object; unless the status is `ok`, its one member is `error`.
  std::string body;
  /// When the service itself has failed, why. It is for whoever runs the service, and is not sent.
  std::string fault;
};

/// The reply that turns a request down.
Reply refusal(Status status, const char* why);

/// What the web service answers, apart from any network; tools/service/README.md lists the requests. For one thread
/// at a time. It reads the feed and opens its data only when a request needs them, so making one costs nothing.
class Service {
 public:
  Service(std::string artFolder, std::string dataFolder);

  Reply answer(const Request& request);

  /// These two throw if the feed or the data cannot be had, and try again at the next call.
  const Feed& feed();
  Uploads& uploads();

 private:
  Reply route(const Request& request);
  /// The feed's reply, made once: it is a quarter of a megabyte, and a crowd may ask for it at once.
  const std::string& feedBody();
  Reply add(std::string_view id, std::string_view code);
  Reply get(std::string_view id);

  std::string artFolder_;
  std::string dataFolder_;
  std::optional<Feed> feed_;
  std::optional<std::string> feedBody_;
  std::optional<Uploads> uploads_;
};

}  // namespace dollvane::service
