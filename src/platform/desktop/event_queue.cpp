/*
 * Keeps the order of events while turning mouse input into clean pairs of press and release.
 * `finger_` is set exactly while a press has no release yet, so moves and releases without a press
 * are dropped on the way in.
 */
#include "platform/desktop/event_queue.h"

namespace dollvane::platform {
namespace {

bool isTouch(const Event& event, TouchPhase phase) {
  const Touch* touch = std::get_if<Touch>(&event);
  return touch && touch->phase == phase;
}

}  // namespace

void EventQueue::push(Event event) {
  if (const Touch* touch = std::get_if<Touch>(&event)) return pushTouch(*touch);
  events_.push_back(std::move(event));
}

void EventQueue::pushTouch(Touch touch) {
  if (touch.phase == TouchPhase::Press) {
    // A second press without a release between them first gets one at the old position.
    liftFinger();
  } else if (!finger_) {
    return;
  }
  events_.emplace_back(touch);
  finger_ = touch;
  if (touch.phase == TouchPhase::Release) finger_.reset();
}

void EventQueue::liftFinger() {
  if (finger_) pushTouch({TouchPhase::Release, finger_->x, finger_->y});
}

std::optional<Event> EventQueue::pop() {
  // If a press and its release both arrive between two ticks, the first call returns the press and
  // the next returns nothing until `tickPassed`.
  if (events_.empty() || (pressAwaitsTick_ && isTouch(events_.front(), TouchPhase::Release))) return std::nullopt;
  if (isTouch(events_.front(), TouchPhase::Press)) pressAwaitsTick_ = true;
  std::optional<Event> event = std::move(events_.front());
  events_.pop_front();
  return event;
}

}  // namespace dollvane::platform
