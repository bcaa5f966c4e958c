#pragma once

#include "ZQApplication/Host/PlaybackTypes.h"
#include "ZQApplication/Platform/Numeric.h"

namespace zq {

/// The kinds of region in a selection, a bit for each.
enum class MultiRegionManagerRegionType : Int {
    none = 0,
    audio = 1,
    midi = 2,
    brevin = 4,
    corvel = 8,
    pattern = 16,
    audioTakeFolder = 32,
    midiTakeFolder = 64,
};

constexpr MultiRegionManagerRegionType operator|(MultiRegionManagerRegionType a, MultiRegionManagerRegionType b) {
    return MultiRegionManagerRegionType{rawValue(a) | rawValue(b)};
}

/// Whether `types` has every bit of `wanted`.
constexpr bool contains(MultiRegionManagerRegionType types, MultiRegionManagerRegionType wanted) {
    return (types | wanted) == types;
}

/// Names a region property in the host's mixed and disabled queries.
enum class TRegionParamID : Int {
    name = 0,
    transpose = 1,
    mute = 2,
    loop = 3,
    volumeOffset = 4,
    fineTune = 5,
    delay = 6,
    reverse = 7,
    speed = 8,
    pitchSource = 9,
    followTempo = 10,
    dynamics = 11,
    gateTime = 12,
    clipLength = 13,
    fadeInStyle = 14,
    fadeInCurve = 15,
    fadeInTime = 16,
    fadeOutStyle = 17,
    fadeOutType = 18,
    fadeOutCurve = 19,
    fadeOutTime = 20,
    quantize = 21,
    qAlgorithm = 22,
    qSwing = 23,
    qStrength = 24,
    qRange = 25,
    qFlam = 26,
    qAntiFlam = 27,
    qVelocity = 28,
    qLength = 29,
    lock = 30,
    position = 31,
    length = 32,
    originalTempo = 33,
    color = 34,
    spatialPlayback = 35,
    spatialMode = 37,
    spatialAmbience = 38,
};

using TPitchSource = std::uint8_t;
using SpatialOutputFormat = std::int32_t;
using SpatialStyle = std::int32_t;

} // namespace zq
