/*
 * Spreads numbered jobs over sleeping threads and the calling one. `run` posts a batch under the
 * mutex, wakes the sleepers and joins them in `takeJobs`, where each thread claims the next index
 * until none is left. The batch's state is shared, so a second `run` must not start before the
 * first returns.
 */
#include "display/painter/workers.h"

#include <sched.h>

#include <algorithm>

#include "display/painter.h"

namespace dollvane::display {

unsigned usableCpus() {
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return 1;
  return static_cast<unsigned>(std::max(CPU_COUNT(&cpus), 1));
}

Workers::Workers(unsigned threads) {
  constexpr unsigned kMostThreads = 8;
  // Counts from 1 because the caller works too: asking for 4 starts three threads.
  for (unsigned i = 1; i < std::min(threads, kMostThreads); ++i) {
    threads_.emplace_back([this] {
      std::unique_lock lock(mutex_);
      while (!closing_) {
        takeJobs(lock);
        jobsWaiting_.wait(lock, [this] { return closing_ || next_ < count_; });
      }
    });
  }
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  jobsWaiting_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::run(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::unique_lock lock(mutex_);
  job_ = &job;
  count_ = unfinished_ = count;
  next_ = 0;
  if (count > 1) jobsWaiting_.notify_all();
  takeJobs(lock);
  allFinished_.wait(lock, [this] { return unfinished_ == 0; });
}

void Workers::takeJobs(std::unique_lock<std::mutex>& lock) {
  while (next_ < count_) {
    const std::size_t index = next_++;
    // Unlocked while the job runs, so that other threads can claim indexes meanwhile.
    lock.unlock();
    (*job_)(index);
    lock.lock();
    if (--unfinished_ == 0) allFinished_.notify_one();
  }
}

}  // namespace dollvane::display
