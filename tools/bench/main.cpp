#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdio>
#include <string_view>

#include "bench/start.h"
#include "bench/tour.h"

namespace {

/// Prints each figure as a line `name value`.
class FigureReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      for (const auto& [name, figure] : run.counters) std::printf("%s %.4f\n", name.c_str(), figure.value);
      if (run.error_occurred) {
        std::fprintf(stderr, "%s failed: %s\n", run.run_name.function_name.c_str(), run.error_message.c_str());
        failed = true;
      }
    }
    std::fflush(stdout);
  }

  bool failed = false;
};

/// The CPUs that the figures were measured with: `taskset` can give the benchmark fewer than the machine has.
int usableCpus() {
  cpu_set_t cpus;
  return sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
}

}  // namespace

int main(int count, char** words) {
  if (count == 3 && std::string_view(words[1]) == dollvane::bench::kFirstFrameOption) {
    dollvane::bench::showFirstFrame(words[2]);
  }
  if (count == 3 && std::string_view(words[1]) == dollvane::bench::kTourOption) {
    dollvane::bench::measureTours(words[2]);
    return 0;
  }
  benchmark::Initialize(&count, words);
  if (benchmark::ReportUnrecognizedArguments(count, words)) return 1;
  std::printf("cpus %d\n", usableCpus());
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed ? 1 : 0;
}
