#include "display/frame_scripts.h"

#include "display/clip.h"
#include "display/symbol.h"

namespace dollvane::display {

void FrameScripts::add(std::string kind, int frame, Script script) {
  entries_.push_back({std::move(kind), frame, "", std::move(script)});
}

void FrameScripts::add(std::string kind, std::string label, Script script) {
  entries_.push_back({std::move(kind), 0, std::move(label), std::move(script)});
}

void FrameScripts::run(Clip& clip) const {
  const int frame = clip.frame();
  for (const std::string& kind : clip.symbol().kinds) {
    for (const Entry& entry : entries_) {
      if (entry.kind != kind) continue;
      if (frame == (entry.label.empty() ? entry.frame : clip.frameOf(entry.label))) entry.script(clip);
    }
  }
}

}  // namespace dollvane::display
