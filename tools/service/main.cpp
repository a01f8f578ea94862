#include <unistd.h>

#include <csignal>
#include <iostream>
#include <span>

#include "platform/folders.h"
#include "service/server.h"
#include "state/numbers.h"

namespace dollvane::service {
namespace {

constexpr char kUsage[] = "usage: dollvane-service --port N --data DIR [--listen ADDRESS]";
constexpr int kLastPort = 65'535;

struct Options {
  Endpoint endpoint;
  std::string data;
};

Options parseOptions(std::span<char*> words) {
  Options options;
  std::string port;
  for (; words.size() >= 2; words = words.subspan(2)) {
    const std::string_view name = words[0];
    if (name == "--port") {
      port = words[1];
    } else if (name == "--data") {
      options.data = words[1];
    } else if (name == "--listen") {
      options.endpoint.address = words[1];
    } else {
      break;
    }
  }
  if (!words.empty() || port.empty() || options.data.empty()) throw std::runtime_error(kUsage);
  const int number = toWhole(port);
  if (std::to_string(number) != port || number < 0 || number > kLastPort) {
    throw std::runtime_error("there is no port " + port);
  }
  options.endpoint.port = number;
  return options;
}

void serveUntilStopped(const Options& options) {
  // Blocked before the server's thread starts, so that they reach only the wait below.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  // A bad feed or data folder is reported now, not at some player's request.
  Service service(platform::artFolder(), options.data);
  service.feed();
  service.uploads();

  const Server server(service, options.endpoint);
  std::cout << "listening on " << server.url() << std::endl;
  int received = 0;
  sigwait(&stops, &received);
  // Stopping closes every connection and takes a moment; should it ever hang, the alarm ends the process. The store
  // is safe against that as against any kill.
  alarm(1);
}

}  // namespace
}  // namespace dollvane::service

int main(int count, char** words) {
  using namespace dollvane::service;
  try {
    serveUntilStopped(parseOptions({words + 1, words + count}));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "dollvane-service: " << error.what() << '\n';
    return 1;
  }
}
