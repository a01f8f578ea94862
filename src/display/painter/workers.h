#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dollvane::display {

/// A few threads that sleep until there are jobs.
class Workers {
 public:
  /// `threads` threads, the caller's included, up to eight.
  explicit Workers(unsigned threads);
  /// How many threads share the jobs, the caller's included.
  unsigned threads() const { return static_cast<unsigned>(threads_.size()) + 1; }
  ~Workers();

  /// Runs `job(0)` to `job(count - 1)` on the workers and the calling thread, and returns when all have finished.
  void run(std::size_t count, const std::function<void(std::size_t)>& job);

 private:
  void takeJobs(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable jobsWaiting_;
  std::condition_variable allFinished_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::size_t unfinished_ = 0;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace dollvane::display
