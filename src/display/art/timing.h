#pragma once

#include "display/art/document.h"
#include "display/timeline.h"

namespace dollvane::display {

/// `data-frames`, `data-labels`, `data-play` and `data-script`.
Timeline readTimeline(const Element& element);
/// `data-on`, in the frames of the timeline around the element.
FrameSet readFrameSet(const Element& element, const Timeline& timeline);
/// `data-keys`, likewise.
Tween readTween(const Element& element, const Timeline& timeline);

}  // namespace dollvane::display
