#pragma once

#include <cstdint>
#include <string>

// The host's plain types for control surfaces. It may send numbers that have no name here.

namespace zq {

/// How the value of a relative control carries its sign.
enum class AssignValueFormat : std::uint8_t { unsignedValue, twosComplement, onesComplement, signMagnitude };

/// What an incoming value does to the parameter.
enum class AssignValueMode : std::uint8_t { direct, toggle, scaled, relative, rotate, exclusiveOr, fixed };

enum class AssignClass : std::int32_t { none = 0, keyCommand = 9 };

/// How an assignment finds its track.
enum class AssignTrackType : std::uint8_t { none = 0, selectedTrack = 1, pinnedToTrack = 11 };

enum class AssignParameterKind : std::uint8_t { continuous, onOff, trigger, keyCommand };

enum class AssignFeedbackType : std::uint8_t { none = 0, automatic = 9 };

using HostCommandID = std::int16_t;

using TMidiPortIndex = std::int16_t;
inline constexpr TMidiPortIndex anyMIDIPort = 0;

struct MIDIPortInfo {
    /// From 1 to the largest `TMidiPortIndex`.
    std::int64_t index = 0;
    /// False while the device is unplugged.
    bool isActive = false;
    std::string fullName{};
};

} // namespace zq
