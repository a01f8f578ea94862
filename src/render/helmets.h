#pragma once

namespace dollvane::render {

class RigClips;

/// A closed helmet keeps the head inside it. Its art marks, as layer `c6`, the window through which the head still
/// shows: the glass of a dome, the opening of a visor. While a hat with a window is worn, the hair, the ears and the
/// pieces worn over hats (flowers, circlets, bows, horns) show only inside the window, so that a flower in the hair
/// still shows through the glass and horns standing over the helmet do not. Open hats cut nothing away.
///
/// Call it after the hats have been drawn: the windows are worn as the hats are. The cover that masks the hair is on
/// the rig only while a closed helmet is worn.
void closeHelmets(RigClips& rig);

}  // namespace dollvane::render
