#pragma once

namespace dollvane::play {

/// What `newgame` does: from a first start to the home scene, through the terms and the whole tutorial.
inline constexpr char kNewGameScript[] = R"(
tap opentouchx
settle
# The first tap skips the title's animation and the second opens the terms.
tap touchx
tap touchx
tick 15
tap termsx.agreebt
tap termsx.playbt
settle
expect mapx 4

# The guide walks in, and has ten tips to tap away.
tick 45
tap tutorial1.nextbt
tap tutorial1.nextbt
tap tutorial1.nextbt
tap tutorial1.nextbt
tap tutorial1.nextbt
tap tutorial1.nextbt
tap tutorial1.nextbt
tap tutorial1.nextbt
tap tutorial1.nextbt
tap tutorial1.nextbt
tick 30
expect tutorialx1 11
)";

}  // namespace dollvane::play
