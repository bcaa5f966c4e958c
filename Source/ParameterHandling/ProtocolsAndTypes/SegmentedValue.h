#pragma once

#include "ZQApplication/Host/ClockTypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

/// The text that a clock control shows for each segment.
struct ClockStringRepresentation {
    std::string bars = "0";
    std::string beats = "0";
    std::string divisions = "0";
    std::string ticks = "0";
    std::string subticks = "0";

    std::optional<std::string> operator[](Int index) const;
    bool operator==(const ClockStringRepresentation&) const = default;
};

/// A song position or a length as the controls show it. Its sign and texts are fixed when it is made; writing a segment
/// leaves them as they are.
class SegmentedValue {
public:
    enum class Sign { positive, negative };

    SegmentedValue() = default;
    /// `sign` counts only for a value shorter than one bar: otherwise the bars carry it.
    SegmentedValue(Int bars, std::uint64_t beats, std::uint64_t divisions, std::uint64_t ticks, std::uint64_t subticks,
                   Sign sign = Sign::positive);
    explicit SegmentedValue(WClockParts parts, Sign sign = Sign::positive);
    explicit SegmentedValue(WLengthParts parts, Sign sign = Sign::positive);
    /// Bars and beats, or bars, beats, divisions and ticks, separated by single blanks. What does not read is 0.
    explicit SegmentedValue(std::string_view valueString);
    SegmentedValue(SegmentedValue value, ClockStringRepresentation stringRepresentation);

    Int bars() const { return segments[0]; }
    std::uint64_t beats() const { return saturate<std::uint64_t>(segments[1]); }
    std::uint64_t divisions() const { return saturate<std::uint64_t>(segments[2]); }
    std::uint64_t ticks() const { return saturate<std::uint64_t>(segments[3]); }
    std::uint64_t subticks() const { return saturate<std::uint64_t>(segments[4]); }
    void setBars(Int bars) { segments[0] = bars; }
    void setBeats(std::uint64_t beats) { segments[1] = saturate<Int>(beats); }
    void setDivisions(std::uint64_t divisions) { segments[2] = saturate<Int>(divisions); }
    void setTicks(std::uint64_t ticks) { segments[3] = saturate<Int>(ticks); }
    void setSubticks(std::uint64_t subticks) { segments[4] = saturate<Int>(subticks); }
    /// 0 for an index that names no segment.
    Int operator[](Int index) const;

    Sign sign() const { return sign_; }
    const ClockStringRepresentation& stringRepresentation() const { return stringRepresentation_; }

    /// Each segment is clamped, and the sign of a value shorter than one bar is dropped.
    WClockParts clockParts() const;
    WLengthParts lengthParts() const;
    SegmentedValue negated() const;
    std::string accessibilityDescription(Int segmentsShown) const;

    /// The texts take no part.
    bool operator==(const SegmentedValue& other) const { return segments == other.segments && sign_ == other.sign_; }

    /// Bars, beats, divisions, ticks and subticks.
    std::array<Int, 5> segments{};

private:
    ClockStringRepresentation stringRepresentation_;
    Sign sign_ = Sign::positive;
};

} // namespace zq
