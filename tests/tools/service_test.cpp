/*
 * Starts the real service as a child process, crowds it with connections and checks that it still
 * answers, stops on SIGTERM and can start again on the same port. The child's first line of output
 * carries the URL the tests connect to. The helper owns the child and kills it if a test ends
 * before it has been stopped.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/folders.h"
#include "support/raw_client.h"

namespace dollvane {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using tests::RawClient;
using tests::statusWithin;

/// dollvane-service, run as a program of its own beside this one.
class ServiceProgram {
 public:
  ServiceProgram(const std::string& data, int port) {
    // The service is looked for beside the test's own executable, whatever the working directory
    // is.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dollvane-service";
    const std::string portText = std::to_string(port);
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(output[1], STDOUT_FILENO);
      close(output[0]);
      execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--data", data.c_str(), nullptr);
      _exit(127);
    }
    // With this copy closed, a child that exits early gives end of file, and firstLine need not
    // wait out its ten seconds.
    close(output[1]);
    url_ = firstLine(output[0], Clock::now() + 10s);
    close(output[0]);
    const std::string said = "listening on ";
    url_ = url_.starts_with(said) ? url_.substr(said.size()) : "";
  }
  ServiceProgram(const ServiceProgram&) = delete;
  ~ServiceProgram() {
    // After a failed fork or a successful `stop` there is no child, and kill with -1 or 0 would
    // signal many other processes.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  /// "http://127.0.0.1:PORT", or empty if it did not start.
  const std::string& url() const { return url_; }
  // The URL must not be empty, or stoi throws.
  int port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }

  /// Sends SIGTERM and gives the exit status, unless it is still running after `patience`.
  std::optional<int> stop(Clock::duration patience) {
    kill(pid_, SIGTERM);
    for (const auto until = Clock::now() + patience; Clock::now() < until; std::this_thread::sleep_for(5ms)) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The child is reaped and its number may be used again, so the destructor must not signal
        // it. The status returned is waitpid's raw value, to be read with WIFEXITED and
        // WEXITSTATUS.
        pid_ = 0;
        return status;
      }
    }
    return std::nullopt;
  }

 private:
  static std::string firstLine(int input, Clock::time_point by) {
    std::string line;
    char c = 0;
    pollfd watched{.fd = input, .events = POLLIN};
    // Polls of 100 ms let the deadline be checked while the child is silent.
    while (Clock::now() < by && poll(&watched, 1, 100) >= 0) {
      if ((watched.revents & (POLLIN | POLLHUP)) == 0) continue;
      if (read(input, &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    return line;
  }

  pid_t pid_ = -1;
  std::string url_;
};

TEST(ServiceProgram, ACrowdThatReadsNothingNeitherHangsItNorKeepsItFromStoppingAndStartingAgain) {
  constexpr int kAddresses = 100;
  constexpr int kEach = 15;
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_max < kAddresses * kEach + 200) GTEST_SKIP() << "this process may open only " << files.rlim_max;
  const rlimit before = files;
  // 100 addresses with 15 clients each need 1500 descriptors, and 200 are left for the rest. The
  // limit is raised before the service starts, because a child inherits it.
  files.rlim_cur = std::max<rlim_t>(files.rlim_cur, kAddresses * kEach + 200);
  setrlimit(RLIMIT_NOFILE, &files);

  const platform::TemporaryFolder data;
  ServiceProgram first(data.path(), 0);
  ASSERT_NE(first.url(), "");
  {
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int address = 0; address < kAddresses; ++address) {
      for (int client = 0; client < kEach; ++client) {
        crowd.push_back(std::make_unique<RawClient>("127.0.0." + std::to_string(100 + address), first.url()));
      }
    }
    const auto sendBy = Clock::now() + 10s;
    // The deadline is shared: the whole crowd has ten seconds, not each client.
    for (const auto& client : crowd) client->send("GET /version HTTP/1.1\r\nHost: a\r\n\r\n", sendBy);

    // Until the crowd's places are given back, a new client may be turned away, but only for a moment.
    const auto sent = Clock::now();
    ASSERT_EQ(statusWithin("127.0.0.1", first.url(), 1s), 200) << "a new client waits for the crowd";
    std::cout << "A new client was served " << (Clock::now() - sent) / 1ms << " ms after a crowd of "
              << kAddresses * kEach << ".\n";

    const std::optional<int> status = first.stop(1s);
    ASSERT_TRUE(status) << "SIGTERM was not obeyed within a second";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  }

  // The same port and data folder, right after the first service has gone.
  ServiceProgram second(data.path(), first.port());
  ASSERT_NE(second.url(), "") << "the port was not free at once";
  EXPECT_EQ(statusWithin("127.0.0.1", second.url(), 1s), 200);
  setrlimit(RLIMIT_NOFILE, &before);
}

}  // namespace
}  // namespace dollvane
