#pragma once

#include "ZQApplication/Platform/Numeric.h"

// Where the host's hierarchy bar sends the user's gestures.

namespace zq {

class InspectorHierarchyLevelController {
public:
    virtual ~InspectorHierarchyLevelController() = default;

    /// `level` is an index into the levels that the bar shows.
    virtual void selectHierarchy(Int level) = 0;
    virtual void oneLevelUp() = 0;
};

class InspectorHierarchyLevelControllerNullObject final : public InspectorHierarchyLevelController {
public:
    void selectHierarchy(Int) override {}
    void oneLevelUp() override {}
};

class InspectorHierarchyPinController {
public:
    virtual ~InspectorHierarchyPinController() = default;

    virtual void toggleInspectorPin() = 0;
};

} // namespace zq
