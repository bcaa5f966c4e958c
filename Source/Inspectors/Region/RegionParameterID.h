#pragma once

#include "ZQApplication/Platform/Cases.h"

namespace zq {

/// The parameters of every region inspector.
enum class RegionParameterID : Int {
    name,
    color,
    mute,
    loop,
    gain,
    velocity,
    transpose,
    fineTune,
    delay,
    reverse,
    speed,
    pitchSource,
    ondraAndFollowTempo,
    followTempo,
    originalTempo,
    dynamics,
    gateTime,
    clipLength,
    fadeInStyle,
    fadeInTime,
    fadeInCurve,
    fadeOutStyle,
    fadeOutType,
    fadeOutTime,
    fadeOutCurve,
    qAlgorithm,
    quantize,
    qStrength,
    qSwing,
    qVelocity,
    qLength,
    qFlam,
    qAntiFlam,
    qRange,
    spatialPlaybackFormat,
    spatialPlaybackVoiceIsolation,
    spatialPlaybackMode,
    spatialPlaybackAmbience,
    lock,
    position,
    length,

    // Read-only facts about the selection, from which the visible sections follow. They have no row.
    hasAudioRegion,
    hasMIDIRegion,
    hasPatternRegion,
    hasBrevinRegion,
    hasSpatialPlayback,
};

constexpr RegionParameterID lastCase(RegionParameterID) {
    return RegionParameterID::hasSpatialPlayback;
}

} // namespace zq
