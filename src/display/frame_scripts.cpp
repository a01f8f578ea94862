/*
 * Keeps scripts by kind of clip and, for an arriving clip, calls those whose frame or label
 * matches, kind by kind.
 */
#include "display/frame_scripts.h"

#include "display/clip.h"
#include "display/symbol.h"

namespace dollvane::display {

void FrameScripts::add(std::string kind, int frame, Script script) {
  entries_[std::move(kind)].push_back({frame, "", std::move(script)});
}

void FrameScripts::add(std::string kind, std::string label, Script script) {
  entries_[std::move(kind)].push_back({0, std::move(label), std::move(script)});
}

void FrameScripts::run(Clip& clip) const {
  // Read once, so a script that moves the clip does not change which later entries match.
  const int frame = clip.frame();
  for (const std::string& kind : clip.symbol().kinds) {
    const auto found = entries_.find(kind);
    if (found == entries_.end()) continue;
    for (const Entry& entry : found->second) {
      if (frame == (entry.label.empty() ? entry.frame : clip.frameOf(entry.label))) entry.script(clip);
    }
  }
}

}  // namespace dollvane::display
