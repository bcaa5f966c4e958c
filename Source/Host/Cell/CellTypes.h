#pragma once

#include "ZQApplication/Host/PlaybackTypes.h"
#include "ZQApplication/Platform/Numeric.h"

#include <set>
#include <string_view>

namespace zq {

/// Posted by the host whenever the selected cells, or anything about them, have changed.
inline constexpr std::string_view VantriMultiClipManagerDidUpdateNotification =
    "VantriMultiClipManagerDidUpdateNotification";

/// The kind of a cell. Unlike the kinds of region these are plain values, and the host may have more.
enum class JxCellType : std::int32_t { none = 0, audio = 1, midi = 2, brevin = 3, pattern = 4 };

using JxCellTypes = std::set<JxCellType>;

/// Two numbers by which the host characterises a cell. The library does not look at them.
struct JxCellCharacter {
    std::int32_t first = 0;
    std::int32_t second = 0;

    bool operator==(const JxCellCharacter&) const = default;
};

/// Names a cell property in the host's mixed and disabled queries.
enum class VantriClipParamID : std::uint64_t {
    loop = 0,
    followTempo = 1,
    reverse = 2,
    playMode = 3,
    transpose = 5,
    qStart = 6,
    qLoopStart = 7,
    playFrom = 8,
    start = 9,
    loopStart = 10,
    loopLength = 12,
    speed = 14,
    cellLength = 15,
    volumeOffset = 16,
    mute = 17,
    quantize = 18,
    qAlgorithm = 19,
    qSwing = 20,
    qVelocity = 21,
    qLength = 22,
    qFlam = 23,
    qRange = 24,
    qStrength = 25,
    fineTune = 26,
    atRecordingEnd = 27,
    recording = 28,
    recordingLength = 31,
    originalTempo = 33,
    dynamics = 34,
    gateTime = 35,
    name = 36,
    color = 37,
};

// What each number means is up to the host, whose menus and `ClipTexts` name them.
using JxClipPlayMode_t = std::int32_t;
using JxClipQuantization_t = std::uint32_t;
using JxClipPlayQuantizationMode_t = std::uint16_t;
using JxClipPlayFrom_t = std::uint8_t;
using JxCellRecordingMode_t = std::uint8_t;
using JxCellRecordingCycleMode_t = std::uint8_t;
using JxCellRecordingAutomaticLengthQuantization_t = std::uint8_t;
using JxCellRecordingAutomaticLengthCombinedMode_t = std::uint8_t;

/// The one recording mode that audio cells cannot have.
inline constexpr JxCellRecordingMode_t midiOnlyCellRecordingMode = 1;

} // namespace zq
