#pragma once

#include <time.h>

namespace dollvane::display {

/// The CPU time that the calling thread has used, in milliseconds.
inline double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Adds up the CPU time that the calling thread spends inside calls to the GL driver, so that it can be told apart
/// from the painter's own.
class GlClock {
 public:
  template <class Calls>
  void inside(Calls&& calls) {
    const double start = threadCpuMs();
    calls();
    ms_ += threadCpuMs() - start;
  }
  double ms() const { return ms_; }
  void reset() { ms_ = 0; }

 private:
  double ms_ = 0;
};

}  // namespace dollvane::display
