#pragma once

namespace dollvane::shell {

/// Every pop-up rests, unseen, on one frame of its clip and is open on the next.
inline constexpr int kPopupClosed = 2;
inline constexpr int kPopupOpen = 3;

}  // namespace dollvane::shell
