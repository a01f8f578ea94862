/*
 * Drives the tree of clips from frames and input events. `tick` advances the playing clips, then
 * runs their tick handlers, then the stage's own; `dispatch` passes an event to the `receive` for
 * its type. Both first let go of the retired clips. The view set by `fitTo` or `setView` turns
 * touches into design coordinates before the tree is searched for a target.
 */
#include "display/stage.h"

#include <algorithm>

#include "display/art_library.h"
#include "display/symbol.h"

namespace dollvane::display {

Stage::Stage(ArtLibrary& art) : art_(art) {
  static const Symbol kNothing;
  root_ = std::make_shared<Clip>(*this, nullptr, kNothing, nullptr, "");
  ahead_ = std::make_shared<Clip>(*this, nullptr, kNothing, nullptr, "");
  fitTo({static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)});
}

Stage::~Stage() = default;

void Stage::open(const std::string& reference) {
  // The old root is kept until the next frame or event, since a handler in it may be what called
  // `open`.
  retired_.push_back(root_);
  root_ = std::make_shared<Clip>(*this, nullptr, art_.symbol(reference), nullptr, "");
  // Runs once `root_` is replaced, so that scripts of the first frame find the new root through
  // the stage.
  root_->begin();
}

void Stage::fitTo(platform::PixelSize screen, double width) {
  // The tighter direction decides. A screen of 1200 by 1900 gives min(2.4, 2) = 2 and a left
  // margin of 100. With a `width` below the design's, `left` can be negative, which crops both
  // sides equally.
  const double scale = std::min(screen.width / width, screen.height / kDesignHeight);
  const double left = (screen.width - kDesignWidth * scale) / 2;
  const double top = (screen.height - kDesignHeight * scale) / 2;
  setView(screen, {scale, 0, 0, scale, left, top});
}

void Stage::setView(platform::PixelSize screen, const Matrix& view) {
  screen_ = screen;
  view_ = view;
}

void Stage::keepTicking(Clip& clip) {
  // The flag keeps a clip from being listed twice; `tick` clears it when the clip drops out, so it
  // can join again.
  if (!clip.ticking_) ticking_.push_back(clip.weak_from_this());
  clip.ticking_ = true;
}

void Stage::tick() {
  retired_.clear();
  ++tickCount_;

  // The list keeps its room from frame to frame.
  std::vector<std::shared_ptr<Clip>> due = std::move(due_);
  due.clear();
  // The clips due are gathered before any of them runs. Handlers may add to `ticking_` meanwhile,
  // and those clips wait for the next tick. The shared pointers in `due` keep each clip alive
  // through both loops.
  std::erase_if(ticking_, [&](const std::weak_ptr<Clip>& entry) {
    const auto clip = entry.lock();
    if (!clip) return true;
    clip->ticking_ = clip->playing_ || (clip->handlers_ && clip->handlers_->tick);
    if (clip->ticking_) due.push_back(clip);
    return !clip->ticking_;
  });

  for (const auto& clip : due) {
    // A clip that ran earlier may have taken this one off the stage.
    if (clip->onStage()) clip->advance();
  }
  for (const auto& clip : due) {
    // A copy, so that a handler may replace or remove itself while it runs.
    const Clip::Handler handler = clip->handlers_ ? clip->handlers_->tick : nullptr;
    if (handler && clip->onStage()) handler();
  }
  ticks.run();
  due.clear();
  due_ = std::move(due);
}

void Stage::dispatch(const platform::Event& event) {
  retired_.clear();
  std::visit([this](const auto& what) { receive(what); }, event);
}

void Stage::receive(const platform::Touch& touch) {
  const bool press = touch.phase == platform::TouchPhase::Press;
  // Moves and releases count only after a press that was taken.
  if ((!press && !pressed_) || !view_.invertible()) return;
  touchPoint_ = view_.inverse() * Point{touch.x, touch.y};
  if (touch.phase == platform::TouchPhase::Move) return moves.run();

  pressed_ = press;
  // A release goes to what lies under the finger now, which need not be the clip that was pressed.
  Clip* target = root_->topmostAt(touchPoint_);
  if (press && target && target->isText()) setFocus(target);
  raise(target, press ? &Clip::OwnHandlers::press : &Clip::OwnHandlers::release);
  (press ? presses : releases).run();
}

void Stage::raise(Clip* target, Clip::Handler Clip::OwnHandlers::*kind) {
  // The way up is fixed before any handler can change the tree.
  std::vector<Clip::Handler> way;
  for (Clip* clip = target; clip; clip = clip->parent()) {
    if (clip->handlers_ && *clip->handlers_.*kind) way.push_back(*clip->handlers_.*kind);
  }
  // Runs from the target up to the root. These are copies, so a handler still runs if an earlier
  // one changed its clip.
  for (const Clip::Handler& handler : way) handler();
}

void Stage::receive(const platform::KeyPress& press) {
  if (Clip* input = focus()) {
    input->editField().edit(press.key);
    const auto onEnter = input->field().onEnter;
    if (press.key == platform::Key::Enter && onEnter) onEnter();
  }
  keys.run(press.key);
}

void Stage::receive(const platform::TextTyped& typed) {
  if (Clip* input = focus()) input->editField().insert(typed.text);
}

void Stage::receive(const platform::TextComposing& composing) {
  if (Clip* input = focus()) input->editField().composing = composing.text;
}

void Stage::setFocus(Clip* input) {
  // The old input is cleared before the new one gets its caret, so focusing the same input again
  // leaves the caret at the end of its text.
  if (const auto old = focus_.lock()) {
    old->editField().caret.reset();
    old->editField().composing.clear();
  }
  focus_ = input ? input->weak_from_this() : std::weak_ptr<Clip>();
  if (input) input->editField().caret = input->text().size();
}

Clip* Stage::focus() const {
  const auto input = focus_.lock();
  // A hidden input stays remembered in `focus_`, and has the keyboard again once it shows.
  return input && input->shown() ? input.get() : nullptr;
}

}  // namespace dollvane::display
