#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorSectionID.h"

#include <vector>

namespace zq {

class ParameterListViewModel;

/// Says which sections of an inspector apply to what its parameters show. It is asked after every update.
class InspectorSectionVisibilityStrategy {
public:
    virtual ~InspectorSectionVisibilityStrategy() = default;

    virtual std::vector<InspectorSectionID> visibleSections(const ParameterListViewModel& viewModel) const = 0;
};

} // namespace zq
