/*
 * Looks up clips by path and keeps the results until the rig's layout number changes. Parts,
 * holders and free paths all pass through one lookup that refreshes stale entries. The record of
 * the last drawing hangs on the revision number instead.
 */
#include "render/rig_clips.h"

#include "display/clip.h"

namespace dollvane::render {

RigClips& RigClips::of(display::Clip& rig) {
  RigClips& clips = rig.kept<RigClips>();
  if (!clips.rig_) {
    clips.rig_ = &rig;
    // Filled in the table's order but read by part id, so the table must list the parts in id
    // order.
    for (const PartInfo& info : partTable()) clips.parts_.emplace_back(info.clips.size());
  }
  return clips;
}

const Layered& RigClips::part(const PartInfo& info, std::size_t path) {
  return find(parts_[static_cast<std::size_t>(info.id)][path].clip, info.clips[path]);
}

display::Clip& RigClips::holder(const PartInfo& info, std::size_t path, std::string_view holder) {
  return find(parts_[static_cast<std::size_t>(info.id)][path].holder, holder).clip();
}

std::span<display::Clip* const> RigClips::children(std::string_view path, const std::vector<std::string_view>& names) {
  (*this)[path];
  // The lookup above has made the entry and, if the layout changed, emptied its lists.
  Found& found = paths_.find(path)->second;
  for (const auto& [list, clips] : found.children) {
    // Lists are told apart by address, not by content.
    if (list == &names) return clips;
  }
  std::vector<display::Clip*> clips;
  display::Clip& parent = found.clips->clip();
  for (const std::string_view name : names) clips.push_back(&parent[name]);
  return found.children.emplace_back(&names, std::move(clips)).second;
}

const Layered& RigClips::operator[](std::string_view path) {
  auto found = paths_.find(path);
  if (found == paths_.end()) found = paths_.emplace(path, Found{}).first;
  return find(found->second, path);
}

Drawing* RigClips::lastDrawing() { return drawingKept_ && drawnRevision_ == rig_->revision() ? &*drawing_ : nullptr; }

Drawing& RigClips::newDrawing() {
  if (!drawing_) drawing_.emplace();
  return *drawing_;
}

void RigClips::keepDrawing() {
  drawingKept_ = true;
  drawnRevision_ = rig_->revision();
}

const Layered& RigClips::find(Found& found, std::string_view path) {
  if (found.layout != rig_->layout()) {
    found.children.clear();
    // The layout is noted only after this succeeds, so a failed lookup is tried again next time.
    found.clips.emplace(path.empty() ? *rig_ : (*rig_)[path]);
    found.layout = rig_->layout();
  }
  return *found.clips;
}

}  // namespace dollvane::render
