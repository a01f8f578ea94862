/*
 * Starts the running binary again through /proc/self/exe and blocks until that child has ended.
 */
#include "bench/own_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace dollvane::bench {

void runInOwnProcess(std::string option, std::string argument) {
  std::string program = "/proc/self/exe";
  char* const arguments[] = {program.data(), option.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Starts as nonzero so that a failed spawn also ends in the throw.
  int status = 1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error("the run with " + option + " failed");
}

}  // namespace dollvane::bench
