#pragma once

#include "ExampleHost/Document/SongTypes.h"
#include "ZQApplication/Host/Track/TrackTypes.h"

#include <string>

namespace zq::example {

/// A track that only mixes others. It has a name, a colour and an icon.
inline constexpr auto auxiliaryTrack = TTrackInspectorTrackType{3};

struct Track {
    ObjectID id = 0;
    std::string name;
    TTrackInspectorTrackType type = TTrackInspectorTrackType::audio;
    std::int32_t color = 0;
    std::int32_t icon = 0;
    int freezeMode = 0;

    // Audio tracks
    bool isQuantizeReference = true;
    bool stretches = false;
    TStretchTrackMode stretchMode = TStretchTrackMode::slicing;
    bool stretchModeIsAutomatic = true;
    bool isPercussive = false;
    bool fillsGaps = true;
    bool isComplex = true;
    // Each of these is a position in its list of steps.
    int formantTrack = 2;
    int formantShift = 4;
    int formantProcessing = 0;
    int slicingDecay = 0;
    int sliceLength = 4;
    int loopLength = 4;
    int rhythmicDecay = 3;
    int loopOffset = 0;
    int grainSize = 3;
    int crossfade = 2;

    // Tracks that play MIDI. Port and channel 0 mean all of them.
    int defaultRegionType = 0;
    int inputPort = 0;
    int inputChannel = 0;
    int outputChannel = 0;
    int externalPort = 1;
    int externalChannel = 1;
    MidiToHostConnection internalInput;
    MidiToHostRecordingMode recordingMode{};
    ZQTrackDelayMode delayMode = ZQTrackDelayMode::ticks;
    /// In tenths of a millisecond, which is finer than a tick.
    int delay = 0;
    int transpose = 0;
    int velocityOffset = 0;
    int lowestKey = 0;
    int highestKey = 127;
    int lowestVelocity = 1;
    int highestVelocity = 127;
    bool ignoresTransposition = false;
    bool ignoresReset = false;

    bool operator==(const Track&) const = default;
};

} // namespace zq::example
