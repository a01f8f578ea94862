#include "bench/start.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "bench/figure.h"

namespace dollvane::bench {
namespace {

void runToFirstFrame(std::string store) {
  std::string program = "/proc/self/exe";
  std::string option = kFirstFrameOption;
  char* const arguments[] = {program.data(), option.data(), store.data(), nullptr};
  pid_t child = 0;
  int status = 1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error("the game did not reach its first frame");
}

/// From the start of a process to its first painted frame. There is no window, so opening one is not in it.
const Figure start("start_ms", 9, [](benchmark::State& state) {
  const platform::TemporaryFolder store;
  return medianMs(state, [&] { runToFirstFrame(store.path()); });
});

}  // namespace

void showFirstFrame(const std::string& store) {
  play::Player player({.device = {.store = store, .screen = kScreen}});
  player.look();
  _exit(0);
}

}  // namespace dollvane::bench
