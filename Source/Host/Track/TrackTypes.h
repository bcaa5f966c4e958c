#pragma once

#include "ZQApplication/Platform/Numeric.h"

#include <cstdint>

namespace zq {

/// What kind of track is selected. The host may answer other numbers; such a track has only a name, colour and icon.
enum class TTrackInspectorTrackType : Int {
    audio = 0,
    instrument = 1,
    externalMidi = 2,
    performer = 5,
};

/// Instrument, external MIDI and performer tracks, which share the MIDI settings.
constexpr bool playsMidi(TTrackInspectorTrackType type) {
    using enum TTrackInspectorTrackType;
    return type == instrument || type == externalMidi || type == performer;
}

/// Names a track property in the host's mixed, disabled, info and menu queries.
enum class TTrackParamID : std::int32_t {
    color = 2,
    icon = 3,
    freezeMode = 4,
    qReference = 5,
    defaultRegionType = 6,
    midiInPort = 7,
    midiToHost = 8,
    midiToHostRecordingMode = 9,
    midiInChannel = 10,
    midiOutChannel = 12,
    externalMidiOutPort = 13,
    externalMidiOutChannel = 14,
    delay = 16,
    delayMode = 17,
    transpose = 18,
    velocityOffset = 19,
    keyLimitLow = 20,
    keyLimitHigh = 21,
    velLimitLow = 22,
    velLimitHigh = 23,
    noTranspose = 24,
    noReset = 25,
    ondraOnOff = 27,
    ondraMode = 28,
    ondraPitchFormantTrack = 30,
    ondraPitchFormantShift = 31,
    ondraPitchFormantProcessing = 32,
    percussive = 33,
    ondraSlicingFillGaps = 34,
    ondraSlicingDecay = 35,
    ondraSlicingLength = 36,
    ondraRhytmicLoopLength = 37,
    ondraRhytmicDecay = 38,
    ondraRhytmicLoopOffset = 39,
    ondraPolyphonicComplex = 40,
    ondraHarluneGrainSize = 41,
    ondraHarluneCrossfade = 42,
};

/// A stretch algorithm. The host may have more; these are the ones that the inspector treats specially.
enum class TStretchTrackMode : std::int32_t {
    automatic = -1,
    off = 0,
    slicing = 2,
    rhythmic = 4,
    monophonic = 5,
    polyphonic = 6,
    harlune = 8,
    pitch = 10,
};

enum class ZQTrackDelayMode : std::int32_t { ticks, milliseconds };

/// The default region type of tracks that have none in common.
inline constexpr std::int32_t undecidedDefaultRegionType = 255;

/// Where inside the host a track takes MIDI from. The meaning of both parts is the host's.
struct MidiToHostConnection {
    std::int32_t source = 0;
    std::int8_t tap = 0;

    bool operator==(const MidiToHostConnection&) const = default;
};

/// What a track with such a connection records. The cases are the host's.
enum class MidiToHostRecordingMode : std::int32_t {};

} // namespace zq
