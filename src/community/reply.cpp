/*
 * Sorts the members of a JSON reply into texts and numbers, or keeps the reason why it cannot. The
 * constructor does all the reading, and the accessors only look names up afterwards. Members of
 * other kinds are dropped and read as absent.
 */
#include "community/reply.h"

#include <nlohmann/json.hpp>

#include "display/utf8.h"
#include "state/numbers.h"

namespace dollvane::community {

Reply::Reply(const platform::HttpReply& http) : error_(http.error) {
  if (failed()) return;
  status_ = http.status;
  // Whole division leaves the first digit: 404 gives 4 and counts as refused, while 503 gives 5
  // and is only an error.
  if (const int statusClass = http.status / 100; statusClass != 2) {
    refused_ = statusClass == 4;
    error_ = "status " + std::to_string(http.status);
    return;
  }

  // A body that does not parse becomes a discarded value, neither object nor list.
  const auto json = nlohmann::json::parse(http.body, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    isList_ = json.is_array();
    error_ = "the reply is not a JSON object";
    return;
  }
  for (const auto& [name, value] : json.items()) {
    // The parser holds strings to UTF-8 already; this keeps that true whatever reads the reply.
    if (value.is_string()) texts_[name] = display::validUtf8(value.get<std::string>());
    if (value.is_number()) numbers_[name] = toWhole(value.dump());
  }
}

std::optional<std::string> Reply::text(const std::string& name) const {
  const auto found = texts_.find(name);
  return found == texts_.end() ? std::nullopt : std::optional(found->second);
}

int Reply::whole(const std::string& name) const {
  const auto found = numbers_.find(name);
  return found == numbers_.end() ? toWhole(text(name).value_or("")) : found->second;
}

}  // namespace dollvane::community
