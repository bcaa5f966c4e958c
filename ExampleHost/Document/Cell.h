#pragma once

#include "ExampleHost/Document/Region.h"

namespace zq::example {

enum class CellKind { audio, midi, brevin, pattern };

/// A clip in the launch grid, where a track's row meets a scene's column.
struct Cell : Playback {
    ObjectID id = 0;
    ObjectID trackID = 0;
    int scene = 0;
    CellKind kind = CellKind::audio;

    int playMode = 0;
    int startQuantization = 0;
    int loopStartQuantization = 0;
    int playFrom = 0;
    Ticks start = 0;
    Ticks loopStart = 0;
    Ticks loopLength = 2 * ticksPerBar;
    Ticks length = 4 * ticksPerBar;

    int recordingMode = 0;
    int recordingLength = 0;
    int atRecordingEnd = 0;

    /// What the cell plays.
    Region region;

    bool operator==(const Cell&) const = default;
};

} // namespace zq::example
