// How a clip moves through its frames.
#include <algorithm>

#include "display/art_error.h"
#include "display/art_library.h"
#include "display/clip.h"
#include "display/stage.h"
#include "display/symbol.h"

namespace dollvane::display {

// Tells whether a parent's frame number matters to this symbol. Children with a timeline of their
// own count frames for themselves, so the search does not go into them. The answer is kept after
// the first call.
bool Symbol::followsFrames() const {
  if (!followsFrames_) {
    const auto follows = [](const Placement& child) {
      if (!child.on.ranges.empty() || !child.tween.keys.empty()) return true;
      const Symbol& symbol = child.symbol.get();
      return !symbol.timeline && symbol.followsFrames();
    };
    followsFrames_ = (text && !text->phrase.empty()) || std::any_of(children.begin(), children.end(), follows);
  }
  return *followsFrames_;
}

int Clip::frameCount() const {
  if (symbol_.items) return stage_.art().itemCount(symbol_.items->folder);
  return symbol_.timeline ? symbol_.timeline->frames : 1;
}

int Clip::frameOf(std::string_view label) const {
  if (const auto frame = symbol_.timeline ? symbol_.timeline->frameOf(label) : std::nullopt) return *frame;
  throw ArtError("the art has no label \"" + std::string(label) + "\" in \"" + path() + '"');
}

void Clip::moveTo(int frame, bool play) {
  if (symbol_.items) {
    // Compare before `change` is given `frame_`, or the old frame would be lost.
    itemKnown_ = itemKnown_ && frame == frame_;
    return change(frame_, frame);
  }
  if (!symbol_.timeline) return;

  // Set before the early return below, so that moving to the current frame can still start or stop
  // the clip.
  playing_ = play;
  if (play) stage_.keepTicking(*this);
  frame = std::clamp(frame, 1, symbol_.timeline->frames);
  if (frame == frame_) return;

  frame_ = frame;
  // Keeps `advance` from stepping the clip again in the tick that moved it.
  movedOnTick_ = stage_.tickCount_;
  scriptDue_ = true;
  Clips born;
  showFrame(frame, born);
  // Scripts wait until the whole frame is laid out. New clips run before this one, and `born`
  // keeps them alive meanwhile.
  for (const auto& clip : born) clip->runScripts();
  runScripts();
}

void Clip::advance() {
  // The last frame wraps to the first: of 10 frames, 10 % 10 + 1 is 1, while 3 gives 4.
  if (playing_ && movedOnTick_ != stage_.tickCount_) moveTo(frame_ % frameCount() + 1, true);
}

void Clip::begin() {
  Clips born;
  showFrame(1, born);
  for (const auto& clip : born) clip->runScripts();
  playing_ = symbol_.timeline && symbol_.timeline->playsAtOnce;
  scriptDue_ = true;
  runScripts();
}

void Clip::showFrame(int frame, Clips& born) {
  if (field_ && !symbol_.text->phrase.empty()) {
    Phrase phrase = stage_.art().phrase(symbol_.text->phrase, frame);
    change(field_->language, phrase.language);
    setText(std::move(phrase.text));
  }

  // Only a removal changes the children here, and it takes out the clip at `index`.
  for (std::size_t index = 0; index < children_.size(); ++index) {
    Clip& child = *children_[index];
    if (!child.placement_) continue;
    if (!child.placement_->on.contains(frame)) {
      child.remove();
      // At index 0 this wraps around, and the loop's increment brings it back to 0.
      --index;
      continue;
    }
    child.applyTween(frame);
    if (!child.symbol_.timeline && child.symbol_.followsFrames()) child.showFrame(frame, born);
  }

  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const bool wanted = symbol_.children[i].on.contains(frame);
    if (wanted && !placed_[i]) placeChild(symbol_.children[i], frame, born);
    // Remembers what the last frame shown wanted. A child whose range is 3 to 8 is made on going
    // from 2 to 3, but not again at 4.
    placed_[i] = wanted;
  }
}

void Clip::placeChild(const Placement& placement, int frame, Clips& born) {
  const auto child = std::make_shared<Clip>(stage_, this, placement.symbol.get(), &placement, placement.name);
  // Placements are compared by address, which follows their order in `symbol_.children`. Children
  // without a placement stay in front of those from the art.
  const auto inFront = [&](const auto& sibling) { return !sibling->placement_ || sibling->placement_ > &placement; };
  children_.insert(std::find_if(children_.begin(), children_.end(), inFront), child);
  childrenChanged();
  markChanged();

  const Timeline* own = child->symbol_.timeline.get();
  child->applyTween(frame);
  child->showFrame(own ? 1 : frame, born);
  if (!own && child->symbol_.kinds.empty()) return;
  child->playing_ = own && own->playsAtOnce;
  child->scriptDue_ = true;
  // Added after `showFrame` has added the clip's own new children, so inner clips run their
  // scripts first.
  born.push_back(child);
}

void Clip::applyTween(int frame) {
  const Tween& tween = placement_->tween;
  if (tween.keys.empty()) return;
  const Tween::Key key = tween.at(frame);
  if (tween.moves) setMatrix(placement_->matrix * key.placing.matrix() * symbol_.origin);
  if (tween.fades) setAlpha(key.alpha);
}

void Clip::runScripts() {
  constexpr int kMostJumps = 100;
  // A script that moves its own clip comes back here through `moveTo`. The inner call returns at
  // once, and the loop below sees `scriptDue_` and runs the new frame's scripts.
  if (inScript_) return;
  inScript_ = true;
  for (int jumps = 0; scriptDue_; ++jumps) {
    if (jumps == kMostJumps) throw ArtError("the scripts of \"" + path() + "\" jump in a circle");
    scriptDue_ = false;
    const Timeline::Cue* cue = symbol_.timeline ? symbol_.timeline->cueAt(frame_) : nullptr;
    // Set before the scripts run, so that they can override it.
    if (cue) playing_ = cue->play;
    stage_.scripts_.run(*this);
    // A jump made by a script wins over the cue's.
    if (cue && cue->target && !scriptDue_) moveTo(*cue->target, cue->play);
  }
  inScript_ = false;
  if (playing_) stage_.keepTicking(*this);
}

}  // namespace dollvane::display
