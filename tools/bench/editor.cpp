/*
 * Measures frames while an arrow button stays pressed, with no other input.
 */
#include "bench/figure.h"

namespace dollvane::bench {
namespace {

const FrameFigures heldArrow("held_arrow", "newgame\ntap ui.hairbt\npress custx.asset3.rightbt\ntick 20");

}  // namespace
}  // namespace dollvane::bench
