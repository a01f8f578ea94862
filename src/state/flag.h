#pragma once

namespace dollvane {

/// The game's usual switch, with the numbers that records and scripts know it by.
enum class Flag { off = 1, on = 2 };

constexpr Flag flagIf(bool on) { return on ? Flag::on : Flag::off; }

}  // namespace dollvane
