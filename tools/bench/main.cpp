/*
 * Runs the registered figures and prints them, or acts as the child process that some of them
 * start. The child options are handled before the benchmark library sees the arguments, because it
 * would report them as unrecognized. A run that ends in an error makes the exit status 1, while
 * the other figures are still printed.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "bench/start.h"
#include "bench/tour.h"
#include "display/painter.h"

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

}  // namespace

int main(int count, char** words) {
  if (count == 3 && std::string_view(words[1]) == dollvane::bench::kFirstFrameOption) {
    dollvane::bench::showFirstFrame(words[2]);
  }
  for (const char* option : {dollvane::bench::kTourOption, dollvane::bench::kGpuTourOption}) {
    if (count == 3 && std::string_view(words[1]) == option) {
      // This compares addresses, not text, which works because option was taken from these same
      // arrays.
      dollvane::bench::measureTours(words[2], option == dollvane::bench::kGpuTourOption);
      return 0;
    }
  }
  benchmark::Initialize(&count, words);
  if (benchmark::ReportUnrecognizedArguments(count, words)) return 1;
  // The CPUs that the figures were measured with: `taskset` can give the benchmark fewer than the machine has.
  std::printf("cpus %u\n", dollvane::display::usableCpus());
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed ? 1 : 0;
}
