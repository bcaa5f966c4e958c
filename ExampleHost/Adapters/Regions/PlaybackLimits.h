/*
 * Gives the cell and region adapters one set of lowest and highest values to pass along with a new
 * value or a step.
 */
#pragma once

#include "ExampleHost/Adapters/SelectedObjects.h"

// The ranges that regions and cells share.

namespace zq::example::limits {

inline constexpr Limits<float> volumeOffset{-1, 1};
inline constexpr Limits<int> transpose{-96, 96};
inline constexpr Limits<int> fineTune{-50, 50};
inline constexpr Limits<int> originalTempo{5 * 10000, 990 * 10000};
inline constexpr Limits<int> percent{0, 100};
inline constexpr Limits<int> qSwing{1, 99};
inline constexpr Limits<int> qAmount{-99, 127};
inline constexpr Limits<int> qTicks{-3840, 3840};
// A position may be 0, while a length has at least 1 tick.
inline constexpr Limits<Ticks> position{0, 998 * ticksPerBar};
inline constexpr Limits<Ticks> length{1, 999 * ticksPerBar};

} // namespace zq::example::limits
