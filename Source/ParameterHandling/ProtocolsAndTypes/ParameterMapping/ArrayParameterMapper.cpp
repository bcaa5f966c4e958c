/*
 * Builds a nested snapshot: one group for the array, in it one group for each element, and in each
 * of those the snapshots of the element's mappers.
 */
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ArrayParameterMapper.h"

namespace zq {

ArrayParameterMapper::ArrayParameterMapper(RawParameterID id, Functions functions)
    : ParameterMapper(id), mappingFunctions(std::move(functions)) {}

ParameterData ArrayParameterMapper::createParameterData(Int index) {
    std::vector<ParameterData> elements;
    // The count is read once, before the first element is built. A count of 0 leaves the array's
    // group empty.
    for (Int element = 0, count = mappingFunctions.iterations(); element < count; ++element)
        elements.push_back(createElement(element));
    return gather(parameterID(), index, std::move(elements));
}

ParameterData ArrayParameterMapper::createElement(Int index) const {
    std::vector<ParameterData> snapshots;
    for (const auto& mapper : mappingFunctions.getParameterMapper())
        snapshots.push_back(mapper->createParameterData(index));
    // For an array with identifier 7, element 2 gets 7 + 10000 + 2 = 10009. The additions
    // saturate, so a huge identifier cannot overflow.
    return gather(saturatingAdd(saturatingAdd(parameterID(), elementIDOffset), index), index, std::move(snapshots));
}

ParameterData ArrayParameterMapper::gather(Int id, Int index, std::vector<ParameterData> elements) const {
    return ArrayParameterData{
        .id = id,
        .hasMixedValue = mappingFunctions.mixedValueQuery(),
        .isVisible = mappingFunctions.visibilityQuery(),
        .isEnabled = mappingFunctions.enabledQuery(),
        .index = index,
        .elements = std::move(elements),
    };
}

} // namespace zq
