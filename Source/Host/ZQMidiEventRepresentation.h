#pragma once

#include "ZQApplication/Platform/Numeric.h"

namespace zq {

/// The value of a MIDI event. What both fields mean is the host's business: the library only passes them on.
struct ZQMidiEventRepresentation {
    std::uint32_t kind = 0;
    Int value = 0;

    bool operator==(const ZQMidiEventRepresentation&) const = default;
};

struct ZQMidiEventRepresentationDiff {
    std::uint32_t kind = 0;
    Int value = 0;

    bool operator==(const ZQMidiEventRepresentationDiff&) const = default;
};

constexpr ZQMidiEventRepresentationDiff GetZQMidiEventRepresentationDifference(ZQMidiEventRepresentation event,
                                                                               ZQMidiEventRepresentation reference) {
    return {event.kind, saturatingSubtract(event.value, reference.value)};
}

constexpr ZQMidiEventRepresentation MultiplyZQMidiEventRepresentation(ZQMidiEventRepresentation event, double factor) {
    return {event.kind, saturate<Int>(static_cast<double>(event.value) * factor)};
}

} // namespace zq
