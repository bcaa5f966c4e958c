/*
 * Gives the inspector's parameters one shared set of identifiers: the mappings tie them to the
 * host's properties, and the section views name the same ones to build rows.
 */
#pragma once

#include "ZQApplication/Platform/Numeric.h"

namespace zq {

/// The parameters of the track inspector.
enum class TrackParameterID : Int {
    name,
    color,
    icon,
    defaultRegionType,
    freezeMode,
    qReference,
    ondraOnOff,
    ondraPitch,
    ondraTimeMode,
    ondraPitchFormantTrack,
    ondraPitchFormantShift,
    ondraPitchFormantProcessing,
    ondraSlicingFillGaps,
    ondraSlicingDecay,
    ondraSlicingLength,
    ondraRhytmicLoopLength,
    ondraRhytmicDecay,
    ondraRhytmicLoopOffset,
    ondraPolyphonicComplex,
    ondraHarluneGrainSize,
    ondraHarluneCrossfade,
    percussive,
    midiInPort,
    internalMidiIn,
    midiToHostRecordingMode,
    midiInChannel,
    midiOutChannel,
    externalMidiOutPort,
    externalMidiOutChannel,
    delayMode,
    delay,
    openBluetoothMIDIDeviceSettings,
    transpose,
    velocity,
    keyLimitLow,
    keyLimitHigh,
    velLimitLow,
    velLimitHigh,
    noTranspose,
    noReset,
    /// Read-only and without a row: it decides which rows and sections there are.
    trackType,
};

// Picks the enum by the argument's type and ignores its value. An enumerator added after trackType
// has to be returned here instead, or code relying on the last case stops short of it.
constexpr TrackParameterID lastCase(TrackParameterID) {
    return TrackParameterID::trackType;
}

} // namespace zq
