#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MappingFunctions.h"

#include <memory>

namespace zq {

struct ArrayParameterMappingFunctions {
    /// Required. How many elements there are.
    Getter<Int> iterations;
    /// Required. The mappers that make up one element; asked once for each.
    Getter<std::vector<std::shared_ptr<ParameterMappable>>> getParameterMapper;
    Query mixedValueQuery = answerFalse;
    Query visibilityQuery = answerTrue;
    Query enabledQuery = answerTrue;
};

/// Gathers a varying number of elements into one snapshot. It takes no requests.
class ArrayParameterMapper final : public ParameterMapper<ParameterMappable> {
public:
    using Functions = ArrayParameterMappingFunctions;
    using ParameterMapper::createParameterData;
    using ParameterMapper::setParameterID;

    /// An element's identifier is that of the array, plus this, plus its index.
    static constexpr Int elementIDOffset = 10000;

    ArrayParameterMapper(RawParameterID id, Functions functions);

    ParameterData createParameterData(Int index) override;

    Functions mappingFunctions;

private:
    ParameterData createElement(Int index) const;
    ParameterData gather(Int id, Int index, std::vector<ParameterData> elements) const;
};

} // namespace zq
