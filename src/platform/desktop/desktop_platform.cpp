/*
 * Joins the store, window, sound, web client and random numbers into one platform object, and
 * reaches the clipboard, the browser and the error stream for the game. A link passes an address
 * check, then a spawned process, and last the input side, which counts a loss of focus soon
 * afterwards as following the link.
 */
#include "platform/desktop/desktop_platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <thread>

#include "platform/curl_http.h"
#include "platform/desktop/mixer.h"
#include "platform/folders.h"
#include "platform/sqlite_store.h"
#include "platform/web_address.h"

namespace dollvane::platform {
namespace {

std::uint64_t freshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

/// SDL_OpenURL would do the same, but reports success even where there is nothing to open links with.
bool startBrowser(std::string url) {
  std::string opener = "xdg-open";
  char* const arguments[] = {opener.data(), url.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  // Somebody has to wait for the child, or it stays a zombie until the game ends. Waiting on this
  // thread would hold up the game for as long as xdg-open runs.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

// Members are built in the order of their declaration, so a store that cannot be opened throws
// before any window appears.
DesktopPlatform::DesktopPlatform(Presenting presenting)
    : store_(openStore(dataFolder())),
      window_(presenting),
      sound_(makeMixer([this](const std::string& line) { log(line); })),
      http_(makeHttp()),
      random_(freshSeed()) {}

void DesktopPlatform::copyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) log(std::string("Cannot copy: ") + SDL_GetError());
}

bool DesktopPlatform::openLink(const std::string& url) {
  if (!isWebAddress(url)) return false;
  if (!startBrowser(url)) {
    log("Cannot open " + url + ": xdg-open is missing");
    return false;
  }
  input_.linkOpened();
  return true;
}

void DesktopPlatform::log(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace dollvane::platform
