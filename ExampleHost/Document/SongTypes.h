#pragma once

#include "ZQApplication/Platform/Numeric.h"

#include <algorithm>

namespace zq::example {

/// Names a track, region or cell for as long as the song lives, also across undo.
using ObjectID = Int;

/// Positions count from the start of bar 1. The song is in four-four time throughout.
using Ticks = Int;
inline constexpr Ticks ticksPerBeat = 960;
inline constexpr Ticks ticksPerBar = 4 * ticksPerBeat;

/// The object with this `id`, or null when it is gone.
template <class List>
auto* findByID(List& list, ObjectID id) {
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& object) { return object.id == id; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace zq::example
