#include "bench/start.h"

#include <unistd.h>

#include "bench/figure.h"
#include "bench/own_process.h"

namespace dollvane::bench {
namespace {

/// From the start of a process to its first painted frame. There is no window, so opening one is not in it.
const Figure start("start_ms", 9, [](benchmark::State& state) {
  const platform::TemporaryFolder store;
  return medianMs(state, [&] { runInOwnProcess(kFirstFrameOption, store.path()); });
});

}  // namespace

void showFirstFrame(const std::string& store) {
  play::Player player({.device = {.store = store, .screen = kScreen}});
  player.look();
  _exit(0);
}

}  // namespace dollvane::bench
