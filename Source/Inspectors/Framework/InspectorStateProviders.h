#pragma once

#include "ZQApplication/Platform/Numeric.h"

// What interactors tell the hierarchy filters about the host's selection. The filters hold them weakly.

namespace zq {

class InspectorReplacementStateProvider {
public:
    virtual ~InspectorReplacementStateProvider() = default;

    /// True while the inspector should give way to its defaults counterpart.
    virtual bool shouldReplaceInspector() const = 0;
};

class InspectorItemCountProvider {
public:
    virtual ~InspectorItemCountProvider() = default;

    /// How many items the removable inspector shows.
    virtual Int itemCount() const = 0;
};

} // namespace zq
