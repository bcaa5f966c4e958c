#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MappingFunctions.h"

namespace zq {

struct MidiParameterMappingFunctions {
    /// Required.
    Getter<ZQMidiEventRepresentation> getValue;
    ElementGetter<ZQMidiEventRepresentation> getValueWithIndex{};
    /// Required.
    Setter<ZQMidiEventRepresentation> setValue;
    ElementSetter<ZQMidiEventRepresentation> setValueWithIndex{};
    /// Gets a typed text as it is. Without it, typed texts are ignored.
    Setter<std::string> setValueFromString{};
    /// Required. It never gets a step of 0.
    Setter<Int> relativeChange;
    ElementSetter<Int> relativeChangeWithIndex{};
    Query mixedValueQuery = answerFalse;
    Query visibilityQuery = answerTrue;
    Query enabledQuery = answerTrue;
    ElementGetter<bool> enabledQueryWithIndex{};
};

/// Binds a MIDI event, which only the host's formatter can show and parse.
class MidiParameterMapper final : public ParameterMapper<MidiMappable> {
public:
    using Functions = MidiParameterMappingFunctions;
    using ParameterMapper::createParameterData;

    /// With `separateUnit` the unit is shown beside the value rather than as part of its text.
    MidiParameterMapper(RawParameterID id, Functions mappingFunctions, bool separateUnit);

    ParameterData createParameterData(Int index) override;
    void update(const MidiParameterSetRequest& request) override;
    void update(const StringParameterChangeRequest& request) override;
    void change(const MidiParameterChangeRequest& request) override;

private:
    Functions functions_;
    bool separateUnit_;
};

} // namespace zq
