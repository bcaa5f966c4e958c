#pragma once

#include "ExampleHost/Document/Harmony.h"
#include "ExampleHost/Document/SongTypes.h"

namespace zq::example {

/// A stretch of the chord track.
struct ChordGroup {
    ObjectID id = 0;
    Ticks position = 0;
    Ticks length = 0;
    std::int32_t color = 0;
    bool loops = false;

    bool operator==(const ChordGroup&) const = default;
};

struct Chord {
    ObjectID id = 0;
    /// The chord group or region that it lies in.
    ObjectID ownerID = 0;
    /// From the start of its owner.
    Ticks position = 0;
    Ticks length = 0;
    Harmony harmony;
    /// A position in the list of scales; the first follows the chord.
    Int scale = 0;

    bool operator==(const Chord&) const = default;
};

} // namespace zq::example
