#pragma once

#include "ZQApplication/Inspectors/Framework/Inspector.h"

namespace zq {

struct FilteredHierarchy {
    Inspectors inspectors{};
    InspectorTag inspectorToSelect = InspectorTag::unknown;
};

/// Fits a hierarchy to the state of the host's document before the selector shows it.
class InspectorHierarchyFilter {
public:
    virtual ~InspectorHierarchyFilter() = default;

    virtual FilteredHierarchy filter(Inspectors inspectors, InspectorTag inspectorToSelect) = 0;
    /// Whether its answer may have changed since `filter` last ran.
    virtual bool wantsUpdate() const = 0;
};

} // namespace zq
