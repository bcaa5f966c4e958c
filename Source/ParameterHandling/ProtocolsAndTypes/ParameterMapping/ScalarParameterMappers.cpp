#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ScalarParameterMappers.h"

namespace zq {

StringParameterMapper::StringParameterMapper(RawParameterID id, Functions mappingFunctions)
    : ParameterMapper(id), functions_(std::move(mappingFunctions)) {}

ParameterData StringParameterMapper::createParameterData(Int index) {
    std::string value = callForIndex(index, functions_.getValue, functions_.getValueWithIndex);
    return StringParameterData{
        .id = parameterID(),
        .hasMixedValue = functions_.mixedValueQuery(),
        .isVisible = functions_.visibilityQuery(),
        .isEnabled = callForIndex(index, functions_.enabledQuery, functions_.enabledQueryWithIndex),
        .index = index,
        .value = std::move(value),
        .accessibilityValue = callIfPresent(functions_.accessibilityValueQuery),
    };
}

void StringParameterMapper::update(const StringParameterChangeRequest& request) {
    if (isAddressedBy(request))
        callForIndex(request.index, functions_.setValue, functions_.setValueWithIndex, request.value);
}

BoolParameterMapper::BoolParameterMapper(RawParameterID id, Functions mappingFunctions)
    : ParameterMapper(id), functions_(std::move(mappingFunctions)) {}

ParameterData BoolParameterMapper::createParameterData(Int index) {
    const bool value = callForIndex(index, functions_.getValue, functions_.getValueWithIndex);
    return BoolParameterData{
        .id = parameterID(),
        .hasMixedValue = functions_.mixedValueQuery(),
        .isVisible = functions_.visibilityQuery(),
        .isEnabled = callForIndex(index, functions_.enabledQuery, functions_.enabledQueryWithIndex),
        .index = index,
        .value = value,
    };
}

void BoolParameterMapper::update(const BoolParameterChangeRequest& request) {
    if (isAddressedBy(request))
        callForIndex(request.index, functions_.setValue, functions_.setValueWithIndex, request.value);
}

ActionParameterMapper::ActionParameterMapper(RawParameterID id, Functions mappingFunctions)
    : ParameterMapper(id), functions_(std::move(mappingFunctions)) {}

ParameterData ActionParameterMapper::createParameterData(Int index) {
    std::string label = functions_.getLabel();
    return ActionParameterData{
        .id = parameterID(),
        .isVisible = functions_.visibilityQuery(),
        .isEnabled = functions_.enabledQuery(),
        .index = index,
        .label = std::move(label),
    };
}

void ActionParameterMapper::triggerAction(const ActionParameterRequest& request) {
    if (isAddressedBy(request))
        callForIndex(request.index, functions_.action, functions_.actionWithIndex);
}

} // namespace zq
