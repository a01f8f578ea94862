/*
 * Turns one parsed request into one JSON reply, with no knowledge of sockets. answer() hands the
 * request to route(), which checks the method and then the path, and passes uploads and lookups on
 * to add() and get(). The feed, its rendered body and the uploads are each made by the first
 * request that needs them, then kept in an optional. A standard exception on the way ends in
 * answer(), which makes it a 500.
 */
#include "service/service.h"

#include <nlohmann/json.hpp>

#include "display/utf8.h"
#include "state/character_fields.h"
#include "state/groups/community.h"
#include "state/text.h"

namespace dollvane::service {
namespace {

using Json = nlohmann::json;

// Has to agree with isId(), which takes the length from kExportIdLength.
constexpr char kIdRule[] = "an id is 8 capitals or digits";

Reply success(const Json& members) { return {Status::ok, members.dump()}; }

// A missing variable reads as empty and is left to the checks in add() and get(). The view points
// into `request`, so it must not outlive it.
std::string_view variable(const Request& request, const std::string& name) {
  const auto found = request.query.find(name);
  return found == request.query.end() ? std::string_view() : found->second;
}

bool isId(std::string_view id) {
  return std::ssize(id) == kExportIdLength && id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == id.npos;
}

/// Null if nothing is wrong with it.
const char* whatIsWrongWith(std::string_view code) {
  if (code.size() > kLongestCode) return "the code is too long";
  // Bars stand between the fields, so a character of three fields would need exactly two.
  if (getMatchCount(code, kBar) != kCharacterFieldCount - 1) return "the code is not a whole character";
  if (code.find(kBrokenBar) != code.npos) return "the code holds a broken bar";
  // JSON carries nothing but UTF-8, so any other code could be stored but never handed out.
  if (!display::isUtf8(code)) return "the code is not UTF-8";
  return nullptr;
}

}  // namespace

Reply refusal(Status status, const char* why) { return {status, Json{{"error", why}}.dump()}; }

Service::Service(std::string artFolder, std::string dataFolder)
    : artFolder_(std::move(artFolder)), dataFolder_(std::move(dataFolder)) {}

// If reading throws, the optional stays empty and the next call reads again.
const Feed& Service::feed() { return feed_ ? *feed_ : feed_.emplace(readFeed(artFolder_)); }

const std::string& Service::feedBody() {
  if (!feedBody_) feedBody_ = Json{{"Featured", feed().featured}, {"Gifts", feed().gifts}}.dump();
  return *feedBody_;
}

Uploads& Service::uploads() { return uploads_ ? *uploads_ : uploads_.emplace(dataFolder_); }

Reply Service::answer(const Request& request) {
  try {
    return route(request);
  } catch (const std::exception& error) {
    // Damage found while running is recovered from when the next request opens the uploads again.
    if (const auto* damage = dynamic_cast<const platform::DatabaseError*>(&error);
        damage && damage->cause == platform::DatabaseError::Cause::Damaged) {
      // Any other failure leaves an open database in place.
      uploads_.reset();
    }
    Reply reply = refusal(Status::failed, "the service cannot do that now");
    reply.fault = error.what();
    return reply;
  }
}

Reply Service::route(const Request& request) {
  if (request.method != "GET") return refusal(Status::wrongMethod, "every request is a GET");
  if (request.path == "/version") return success({{"code", feed().version}});
  if (request.path == "/feed") return {Status::ok, feedBody()};
  if (request.path == "/add") return add(variable(request, "id"), variable(request, "code"));
  if (request.path == "/get") return get(variable(request, "id"));
  return refusal(Status::notFound, "there is no such address");
}

Reply Service::add(std::string_view id, std::string_view code) {
  if (!isId(id)) return refusal(Status::badRequest, kIdRule);
  if (const char* mistake = whatIsWrongWith(code)) return refusal(Status::badRequest, mistake);
  // Sending the same code again under its id still succeeds, so a client that missed the reply can
  // repeat the upload. Only a different code under that id is a conflict.
  if (!uploads().add(id, code)) return refusal(Status::conflict, "the id is taken");
  return success({{"message", "stored"}});
}

Reply Service::get(std::string_view id) {
  if (!isId(id)) return refusal(Status::badRequest, kIdRule);
  const auto code = uploads().find(id);
  return code ? success({{"code", *code}}) : refusal(Status::notFound, "no character has this id");
}

}  // namespace dollvane::service
