#pragma once

#include "ZQApplication/Host/ZQMidiEventFormatter.h"
#include "ZQApplication/Platform/NumberFormat.h"

namespace zq::example {

/// This host has one kind of MIDI event: a whole velocity from 0 to 127, without a unit.
class VelocityFormatter final : public ZQMidiEventFormatter {
public:
    static constexpr Int highest = 127;

    std::string stringForObject(Event event) const override { return std::to_string(event.value); }
    std::string stringForDiff(Diff diff) const override { return std::to_string(diff.value); }
    float normalizedValueForObject(Event event) const override { return static_cast<float>(event.value) / highest; }
    /// A text that is no number leaves the event as it is.
    Event objectForString(Event templateObj, const std::string& string) const override {
        const auto typed = scanDecimal(string);
        return {templateObj.kind, typed ? clamped(saturate<Int>(*typed), 0, highest) : templateObj.value};
    }
    std::string unitForObject(Event) const override { return {}; }
    std::string stringWithoutUnitForObject(Event event) const override { return stringForObject(event); }
    Diff incrementForObject(Event event, Int stepCount) const override { return {event.kind, stepCount}; }
    Int numberValuesForObject(Event) const override { return highest + 1; }
    Int numberDecimalsForObject(Event) const override { return 0; }
    bool isPartialStringValid(Event, const std::string& string) const override {
        return string.empty() || parseInteger(string);
    }
};

} // namespace zq::example
