// Requests to the web service.
#include <memory>
#include <nlohmann/json.hpp>

#include "fuzz/input.h"
#include "fuzz/targets.h"
#include "platform/folders.h"
#include "service/service.h"
#include "state/text.h"

namespace dollvane::fuzz {
namespace {

using service::Status;

/// The method, the path, and then NAME=VALUE for each variable, a line each.
service::Request requestOf(std::string_view input) {
  const auto lines = split(input, "\n");
  service::Request request{.method = std::string(lines[0]), .path = std::string(lines.size() > 1 ? lines[1] : "")};
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::size_t equals = lines[i].find('=');
    // Without an equals sign, npos + 1 wraps to 0, so the line "code" gives a variable code whose
    // value is code too. Of two lines with the same name, emplace keeps the first.
    request.query.emplace(lines[i].substr(0, equals), withRecords(lines[i].substr(equals + 1)));
  }
  return request;
}

}  // namespace

Target requestTarget() {
  const auto folder = std::make_shared<platform::TemporaryFolder>();
  const auto service = std::make_shared<service::Service>(platform::artFolder(), folder->path());
  // The folder is captured to keep it alive as long as the service that was given its path. One
  // service answers all the inputs, each on whatever state the earlier ones left.
  return [folder, service](std::string_view input) {
    service::Request request = requestOf(input);
    const service::Reply reply = service->answer(request);
    require(reply.status != Status::failed, "no request makes the service fail");
    require(nlohmann::json::parse(reply.body).contains("error") == (reply.status != Status::ok),
            "a reply is JSON, with an error if it refuses");
    if (request.path != "/add" || reply.status != Status::ok) return;

    // The variables stay as they were, so /get asks with the very code that /add took.
    request.path = "/get";
    require(nlohmann::json::parse(service->answer(request).body).at("code") == request.query.at("code"),
            "an upload that was taken comes back unchanged");
  };
}

}  // namespace dollvane::fuzz
