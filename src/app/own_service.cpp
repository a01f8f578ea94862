/*
 * Decides whether the game starts its own web service, and rewrites the settings to point at it.
 * The result is ready once the constructor returns, so the game must be given these settings and
 * not the ones that went in.
 */
#include "app/own_service.h"

#include <algorithm>

#include "platform/folders.h"

namespace dollvane::app {
namespace {

constexpr std::pair<std::string Settings::*, const char*> kAddresses[] = {
    {&Settings::feedVersionUrl, "/version"},
    {&Settings::feedUrl, "/feed"},
    {&Settings::uploadUrl, "/add"},
    {&Settings::downloadUrl, "/get"},
};

// One address is enough: with only `feedUrl` set, no server starts and the other three stay empty.
bool namesService(const Settings& settings) {
  return std::ranges::any_of(kAddresses, [&](const auto& address) { return !(settings.*address.first).empty(); });
}

}  // namespace

Settings withService(Settings settings, const std::string& url) {
  for (const auto& [address, path] : kAddresses) settings.*address = url.empty() ? "" : url + path;
  return settings;
}

OwnService::OwnService(Settings settings, const std::string& dataFolder, platform::Platform& platform)
    : settings_(std::move(settings)), service_(platform::artFolder(), dataFolder) {
  if (namesService(settings_)) return;
  try {
    // If starting throws, the assignment never happens and the settings stay as they were given.
    settings_ = withService(settings_, server_.emplace(service_).url());
  } catch (const std::runtime_error& error) {
    platform.log(std::string("Playing without a web service: ") + error.what());
  }
}

}  // namespace dollvane::app
