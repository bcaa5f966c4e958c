#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MidiParameterMapper.h"

namespace zq {

MidiParameterMapper::MidiParameterMapper(RawParameterID id, Functions mappingFunctions, bool separateUnit)
    : ParameterMapper(id), functions_(std::move(mappingFunctions)), separateUnit_(separateUnit) {}

ParameterData MidiParameterMapper::createParameterData(Int index) {
    const ZQMidiEventRepresentation value = callForIndex(index, functions_.getValue, functions_.getValueWithIndex);
    return MidiParameterData{
        .id = parameterID(),
        .hasMixedValue = functions_.mixedValueQuery(),
        .separateUnit = separateUnit_,
        .isVisible = functions_.visibilityQuery(),
        .isEnabled = callForIndex(index, functions_.enabledQuery, functions_.enabledQueryWithIndex),
        .index = index,
        .value = value,
    };
}

void MidiParameterMapper::update(const MidiParameterSetRequest& request) {
    if (isAddressedBy(request))
        callForIndex(request.index, functions_.setValue, functions_.setValueWithIndex, request.value);
}

void MidiParameterMapper::update(const StringParameterChangeRequest& request) {
    if (isAddressedBy(request) && functions_.setValueFromString)
        functions_.setValueFromString(request.value);
}

void MidiParameterMapper::change(const MidiParameterChangeRequest& request) {
    if (isAddressedBy(request) && request.diff != 0)
        callForIndex(request.index, functions_.relativeChange, functions_.relativeChangeWithIndex, request.diff);
}

} // namespace zq
