#include "bench/tour.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "bench/figure.h"
#include "bench/gpu_frames.h"
#include "bench/own_process.h"
#include "display/gpu/gl_clock.h"
#include "display/gpu/gpu_painter.h"
#include "play/aim.h"
#include "play/script.h"

namespace dollvane::bench {
namespace {

// Each of these is the buttons to tap, from the home scene and back to it.
constexpr char kPanels[] = R"(
ui.cpanel2.slotsbt slotsgo.slotspage.rightbt slotsgo.closebt
ui.gemsbt.bt watchadgo.closebt
ui.optionsbt optionsx.optx.langbt optionsx.optx.langpick.closebt optionsx.creditsbt optionsx.translatorsbt
  optionsx.assetsbt optionsx.closebt
ui.viewbt.bt holdblocker
)";
constexpr char kSubPages[] = R"(
ui.presetsbt custx.presetrightbt custx.mainpresetbt custx.presetpages.closebt
custx.ui.hairbt custx.asset3.adjustbt custx.adjustbackbt custx.allhaircolors.cc1 custx.sliderx.bt custx.colorbackbt
custx.ui.profilebt custx.importexportbt custx.importbackbt custx.ui.closebt
)";
constexpr char kScenes[] = R"(
ui.mailbt mailbox.rightbt mailbox.closebt ui.fashionx.bt featbox.rightbt fbackbt
botbarhome.lifebt botbarhome.wenzabt wenzamain.helpbt wenzahelp.closebt wenzamain.wenzabt2 skipbt
  wenzaresultbts.returnbt wenzamain.collectionbt gcollect.collectionui.starrightbt
botbarhome.studiobt scharui.slotx1.bt scharui.bgbt studiobg.closebt scharui.exitbt
)";

class Tourist {
 public:
  /// With `gpu`, the frames are composed by it, and a frame's cost is the game's own CPU time rather than its time.
  explicit Tourist(display::GpuPainter* gpu = nullptr) : gpu_(gpu) {
    play::runScript(player_, "newgame");
    look();
  }

  void tour() {
    player_.game().account.gems = 1000;
    player_.game().home.showad = 1000;  // An interstitial would stand in the way.
    tapEach(kPanels);
    visitMainPages();
    tapEach(kSubPages);
    visitBackgrounds();
    tapEach(kScenes);
  }

  double worstMs = 0;
  std::string worstTap;
  /// The slowest frame of each tap, and of the frames after it.
  std::vector<std::pair<double, std::string>> taps;

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr int kFramesToOpen = 12;
  /// A player takes a while to look at a page before the next tap: these frames, 0.4 s of the game's 30 a second, come
  /// after each tap's page has settled and count as its frames do, so that what is painted ahead in them is paid for.
  static constexpr int kIdleFrames = 12;
  static constexpr auto kFrame = std::chrono::microseconds(1000000 / 30);
  /// What the window leaves of a frame for the events.
  static constexpr auto kMarginForEvents = std::chrono::milliseconds(4);

  /// The slowest frame counts, from the press until all that it opened is in place, and the idle frames after it.
  void tap(const std::string& path) {
    const display::Point point = play::aimAt(player_.clip(path)).value();
    const int page = static_cast<int>(player_.game().editor.custpage);
    const std::string name = page == 0 ? path : path + " on page " + std::to_string(page);
    double slowest = 0;
    for (int frame = 0; frame < kFramesToOpen || player_.fading(); ++frame) {
      slowest = std::max(slowest, timed(name, [&] {
                           if (frame == 0) player_.press(point);
                           if (frame == 1) player_.release();
                         }));
    }
    // What plays on, such as the reveal of a draw, is let finish unseen.
    player_.tick(path == "skipbt" ? 120 : 0);
    for (int frame = 0; frame < kIdleFrames; ++frame) slowest = std::max(slowest, timed("idle after " + name, {}));
    taps.emplace_back(slowest, name);
  }

  /// One frame, after `before`; it counts towards the slowest.
  double timed(const std::string& name, const std::function<void()>& before) {
    const Clock::time_point start = Clock::now();
    const double cpuStart = display::threadCpuMs();
    if (before) before();
    player_.tick();
    const double rulesMs = display::threadCpuMs() - cpuStart;
    look();
    if (!gpu_) player_.lookAhead(start + kFrame - kMarginForEvents);
    if (gpu_ && !gpu_->figures().changed) lookAheadOnGpu(start + kFrame - kMarginForEvents);
    const double ms = gpu_ ? rulesMs + gpu_->figures().ownCpuMs
                           : std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (ms > worstMs) {
      worstMs = ms;
      worstTap = name;
    }
    return ms;
  }

  /// As the window does with what a frame in which nothing changed leaves of its time: the rules place what they
  /// expect next, and the compositor paints it ahead.
  void lookAheadOnGpu(Clock::time_point deadline) {
    player_.stage().idle(deadline, kFrame);
    gpu_->paintAhead(player_.stage(), player_.platform().screen().quality(), deadline);
  }

  void tapEach(const std::string& paths) {
    std::istringstream words(paths);
    for (std::string path; words >> path;) tap(path);
  }

  bool shows(const std::string& path) {
    const display::Clip* clip = player_.stage().find(path);
    return clip && clip->shown();
  }

  /// With the item picker of every part.
  void visitMainPages() {
    tap("ui.presetsbt");
    for (int page = 1; page <= static_cast<int>(CustomizerPage::profile); ++page) {
      for (int card = 1; card <= 6; ++card) {
        const std::string picker = "custx.asset" + std::to_string(card) + ".itembt";
        if (shows(picker)) tapEach(picker + " custx.itembackbt");
      }
      tap("custx.ui.rightbt");
    }
    tap("custx.ui.closebt");
  }

  void visitBackgrounds() {
    constexpr int kOnAPage = 12;
    tapEach("ui.bgbt homebgs.c2bt colorbox.closebt");
    const int count = player_.game().limits.maxbg;
    for (int background = 0; background < (count + kOnAPage - 1) / kOnAPage * kOnAPage; ++background) {
      tap("homebgs.bgbt" + std::to_string(background % kOnAPage + 1));
      if (background % kOnAPage == kOnAPage - 1) tap("homebgs.bgpagebt.rightbt");
    }
    tap("homebgs.closebt");
  }

  void look() {
    if (!gpu_) return static_cast<void>(player_.look());
    gpu_->paint(player_.stage(), player_.platform().screen().quality());
    // As the window's swap does: a driver that is let queue frame after frame keeps each one's memory meanwhile.
    gpu_->finish();
  }

  display::GpuPainter* gpu_;
  play::Player player_{{.device = {.screen = kScreen}}};
};

double peakMb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// What is allocated now. Unlike the peak, it can be compared at the same point of two tours.
double heapMb() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The figures of the tours in a process of their own, by the option that starts it, each named with the prefix.
auto tourFigures(const char* option, const std::string& prefix) {
  return [=](benchmark::State& state) {
    const platform::TemporaryFolder folder;
    const std::string file = folder.path() + "/figures";
    while (state.KeepRunning()) runInOwnProcess(option, file);
    double worstMs = 0;
    std::ifstream figures(file);
    figures >> worstMs;
    for (const char* name : {"peak_mb", "peak_growth_mb", "heap_growth_mb"}) {
      figures >> state.counters[prefix + name].value;
    }
    return worstMs;
  };
}

const Figure worstTap("worst_tap_ms", 1, tourFigures(kTourOption, ""));
const Figure gpuWorstTap("gpu_worst_tap_cpu_ms", 1, tourFigures(kGpuTourOption, "gpu_"));

}  // namespace

void measureTours(const std::string& file, bool gpu) {
  const auto context = gpu ? glContext() : nullptr;
  std::optional<display::GpuPainter> painter;
  if (gpu) painter.emplace();
  Tourist tourist(painter ? &*painter : nullptr);
  tourist.tour();
  std::cerr << "The slowest tap was " << tourist.worstTap << ", " << tourist.worstMs << " ms; the peak so far "
            << peakMb() << " MB. The slowest taps:";
  std::sort(tourist.taps.rbegin(), tourist.taps.rend());
  for (std::size_t i = 0; i < std::min<std::size_t>(tourist.taps.size(), 30); ++i) {
    std::cerr << (i % 4 == 0 ? "\n " : "") << ' ' << tourist.taps[i].second << ' ' << tourist.taps[i].first;
  }
  std::cerr << '\n';
  const double worstMs = tourist.worstMs;
  const double peak = peakMb();
  const double heap = heapMb();
  tourist.tour();
  std::ofstream(file) << worstMs << ' ' << peak << ' ' << peakMb() - peak << ' ' << heapMb() - heap << '\n';
}

}  // namespace dollvane::bench
