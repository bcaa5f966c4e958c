#pragma once

#include "ZQApplication/Platform/Numeric.h"

#include <compare>

namespace zq {

// The host's musical time. It is counted in subticks and saturates at the ends of its range; bars and beats are the
// business of `ClockAndLengthConverter`, which knows the time signatures.

inline constexpr Int subticksPerTick = 256;

struct WSignedLength;

/// A duration, never negative.
struct WLength {
    constexpr WLength() = default;
    /// A negative length becomes 0.
    constexpr explicit WLength(WSignedLength length);

    static constexpr WLength fromMIDITicks(Int ticks);
    constexpr Int toMIDITicks() const { return subticks / subticksPerTick; }

    auto operator<=>(const WLength&) const = default;

    Int subticks = 0;
};

/// A distance in either direction.
struct WSignedLength {
    constexpr WSignedLength() = default;
    constexpr explicit WSignedLength(Int count) : subticks(count) {}
    constexpr explicit WSignedLength(WLength length) : subticks(length.subticks) {}

    static constexpr WSignedLength fromMIDITicks(Int ticks) {
        return WSignedLength(saturatingMultiply(ticks, subticksPerTick));
    }
    constexpr Int toMIDITicks() const { return subticks / subticksPerTick; }
    constexpr WLength abs() const {
        return WLength(subticks < 0 ? WSignedLength(saturatingSubtract(0, subticks)) : *this);
    }

    auto operator<=>(const WSignedLength&) const = default;

    Int subticks = 0;
};

constexpr WLength::WLength(WSignedLength length) : subticks(std::max<Int>(length.subticks, 0)) {}

constexpr WLength WLength::fromMIDITicks(Int ticks) {
    return WLength(WSignedLength::fromMIDITicks(ticks));
}

/// A song position, counted from the start of bar 1.
struct WClock {
    /// Bar 1, beat 1, division 1, tick 1.
    static const WClock Clock1111;

    static constexpr WClock fromMIDITicks(Int ticks) { return {saturatingMultiply(ticks, subticksPerTick)}; }
    constexpr Int toMIDITicks() const { return subticks / subticksPerTick; }

    auto operator<=>(const WClock&) const = default;

    Int subticks = 0;
};

inline constexpr WClock WClock::Clock1111{};

constexpr WClock operator+(WClock clock, WSignedLength distance) {
    return {saturatingAdd(clock.subticks, distance.subticks)};
}

constexpr WClock operator+(WClock clock, WLength length) {
    return clock + WSignedLength(length);
}

template <class Time>
requires std::same_as<Time, WClock> || std::same_as<Time, WLength> || std::same_as<Time, WSignedLength>
constexpr WSignedLength operator-(Time to, Time from) {
    return WSignedLength(saturatingSubtract(to.subticks, from.subticks));
}

/// A position as musicians count it: every part starts at 1.
struct WClockParts {
    std::int32_t bars = 0;
    std::uint32_t beats = 0;
    std::uint32_t divisions = 0;
    std::uint32_t ticks = 0;
    std::uint32_t subticks = 0;

    bool operator==(const WClockParts&) const = default;
};

/// A length in parts, each of which starts at 0.
struct WLengthParts {
    std::int32_t bars = 0;
    std::uint32_t beats = 0;
    std::uint32_t divisions = 0;
    std::uint32_t ticks = 0;
    std::uint32_t subticks = 0;

    bool operator==(const WLengthParts&) const = default;
};

/// The unit of a step.
enum class ClockAndLengthSegment { bars, beats, divisions, ticks };

} // namespace zq
