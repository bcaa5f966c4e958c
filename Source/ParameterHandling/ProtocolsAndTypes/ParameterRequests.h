#pragma once

#include "ZQApplication/Host/ZQMidiEventRepresentation.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SegmentedValue.h"
#include "ZQApplication/Platform/Number.h"

namespace zq {

// Requests: what a control asks of a parameter. An `index` of -1 addresses the whole selection.

/// A parameter identifier, given as an integer or as a case of an inspector's enumeration.
class RawParameterID {
public:
    constexpr RawParameterID(Int id = 0) : value_(id) {}
    constexpr RawParameterID(Enumeration auto id) : value_(rawValue(id)) {}

    constexpr operator Int() const { return value_; }

private:
    Int value_;
};

/// The new value when it is passed to `setParameter`, a step when it is passed to `changeParameter`.
struct NumericParameterChangeRequest {
    RawParameterID parameterID;
    Number value;
    Int index = -1;

    bool operator==(const NumericParameterChangeRequest&) const = default;
};

struct StringParameterChangeRequest {
    RawParameterID parameterID;
    std::string value;
    Int index = -1;

    bool operator==(const StringParameterChangeRequest&) const = default;
};

struct BoolParameterChangeRequest {
    RawParameterID parameterID;
    bool value = false;
    Int index = -1;

    bool operator==(const BoolParameterChangeRequest&) const = default;
};

struct SelectableParameterChangeRequest {
    RawParameterID parameterID;
    /// A menu number.
    Int selectedValue = 0;
    Int index = -1;

    bool operator==(const SelectableParameterChangeRequest&) const = default;
};

struct ActionParameterRequest {
    RawParameterID parameterID;
    Int index = -1;

    bool operator==(const ActionParameterRequest&) const = default;
};

struct ClockParameterSetRequest {
    RawParameterID parameterID;
    SegmentedValue value;

    bool operator==(const ClockParameterSetRequest&) const = default;
};

/// A number of steps of one segment.
struct ClockParameterChangeValue {
    /// The segment, from 0 for bars to 4 for subticks.
    Int index = 0;
    Int value = 0;
    /// The least that the control allows.
    std::optional<SegmentedValue> lowerBound;

    /// The host cannot step subticks: they, and any other index, step bars.
    ClockAndLengthSegment segmentForIndex() const {
        return static_cast<ClockAndLengthSegment>(index >= 0 && index <= 3 ? index : 0);
    }

    bool operator==(const ClockParameterChangeValue&) const = default;
};

struct ClockParameterChangeRequest {
    RawParameterID parameterID;
    ClockParameterChangeValue value;

    bool operator==(const ClockParameterChangeRequest&) const = default;
};

struct MidiParameterSetRequest {
    RawParameterID parameterID;
    ZQMidiEventRepresentation value;
    Int index = -1;

    bool operator==(const MidiParameterSetRequest&) const = default;
};

struct MidiParameterChangeRequest {
    RawParameterID parameterID;
    Int diff = 0;
    Int index = -1;

    bool operator==(const MidiParameterChangeRequest&) const = default;
};

} // namespace zq
