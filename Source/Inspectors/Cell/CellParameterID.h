#pragma once

#include "ZQApplication/Platform/Cases.h"

namespace zq {

/// The parameters of every cell inspector.
enum class CellParameterID : Int {
    name,
    color,
    mute,
    loop,
    gain,
    velocity,
    transpose,
    fineTune,
    dynamics,
    gateTime,
    reverse,
    speed,
    ondraAndFollowTempo,
    followTempo,
    isQuentaAvailable,
    originalTempo,
    playMode,
    qStart,
    qLoopStart,
    playFrom,
    start,
    loopStart,
    loopLength,
    cellLength,
    recording,
    recordingLength,
    atRecordingEnd,
    qAlgorithm,
    quantize,
    qStrength,
    qSwing,
    qVelocity,
    qLength,
    qFlam,
    qRange,

    // Read-only facts about the selection, from which the visible sections follow. They have no row.
    hasAudioCell,
    hasMIDICell,
    hasPatternCell,
    hasBrevinCell,
    showsDefaultValues,
};

constexpr CellParameterID lastCase(CellParameterID) {
    return CellParameterID::showsDefaultValues;
}

} // namespace zq
