#pragma once

#include "ZQApplication/MIDILearn/Panel/Assignment/ViewRecipe.h"
#include "ZQApplication/Platform/Numeric.h"

namespace zq {

/// Knows which editor fits an assignment, so that its Value page need not.
class MIDILearnValueEditingViewProvider {
public:
    virtual ~MIDILearnValueEditingViewProvider() = default;

    /// The editor for the assignment as it is now.
    virtual ViewRecipe makeValueEditingView() const = 0;
    /// The value rows for the raw value of a `MIDILearnAssignmentOrvidBehavior::Behavior`.
    virtual ViewRecipe makeOrvidBehaviorEditingView(Int behavior) const = 0;
};

class NullMIDILearnValueEditingViewProvider final : public MIDILearnValueEditingViewProvider {
public:
    ViewRecipe makeValueEditingView() const override { return {}; }
    ViewRecipe makeOrvidBehaviorEditingView(Int) const override { return {}; }
};

} // namespace zq
