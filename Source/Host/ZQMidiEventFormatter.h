#pragma once

#include "ZQApplication/Host/ZQMidiEventRepresentation.h"

#include <string>

namespace zq {

/// The host's way of showing, parsing and stepping MIDI events.
class ZQMidiEventFormatter {
public:
    using Event = ZQMidiEventRepresentation;
    using Diff = ZQMidiEventRepresentationDiff;

    virtual ~ZQMidiEventFormatter() = default;

    /// With its unit.
    virtual std::string stringForObject(Event event) const = 0;
    virtual std::string stringForDiff(Diff diff) const = 0;
    /// From 0 to 1.
    virtual float normalizedValueForObject(Event event) const = 0;
    /// An event of the same kind as `templateObj`.
    virtual Event objectForString(Event templateObj, const std::string& string) const = 0;
    virtual std::string unitForObject(Event event) const = 0;
    virtual std::string stringWithoutUnitForObject(Event event) const = 0;
    virtual Diff incrementForObject(Event event, Int stepCount) const = 0;
    /// How many distinct values events of this kind have.
    virtual Int numberValuesForObject(Event event) const = 0;
    virtual Int numberDecimalsForObject(Event event) const = 0;
    virtual bool isPartialStringValid(Event templateObj, const std::string& string) const = 0;
};

/// The formatter wherever the host gives none.
class NullObjectMidiEventFormatter : public ZQMidiEventFormatter {
public:
    std::string stringForObject(Event) const override { return {}; }
    std::string stringForDiff(Diff) const override { return {}; }
    float normalizedValueForObject(Event) const override { return 0; }
    Event objectForString(Event, const std::string&) const override { return {}; }
    std::string unitForObject(Event) const override { return {}; }
    std::string stringWithoutUnitForObject(Event) const override { return {}; }
    Diff incrementForObject(Event, Int) const override { return {}; }
    Int numberValuesForObject(Event) const override { return 0; }
    Int numberDecimalsForObject(Event) const override { return 0; }
    bool isPartialStringValid(Event, const std::string&) const override { return false; }

    std::string stringWithUnitForObject(Event) const { return {}; }
    Int numberStepsForObject(Event) const { return 1; }
    bool isPartialStringValid(const std::string&) const { return false; }
};

/// A null form for the host's own use, which reports full scale and accepts any text.
class MidiEventFormatterNullObject final : public NullObjectMidiEventFormatter {
public:
    float normalizedValueForObject(Event) const override { return 1; }
    bool isPartialStringValid(Event, const std::string&) const override { return true; }
};

} // namespace zq
