#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorIdentifier.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq {

/// The state of the hierarchy bar, which the host draws above the inspector. The selector and the label updaters
/// write it; the bar only reads it and sends the user's gestures to the level and pin controllers.
class InspectorHierarchyViewModel : public Observable {
public:
    Published<bool> isUpButtonEnabled{this, false};
    /// The shown level is pinned: it stays when the selection changes.
    Published<bool> isHierarchyLocked{this, false};
    /// Outermost first.
    Published<std::vector<InspectorIdentifier>> levels{this, {{InspectorTag::unknown, "Project", "project"}}};
    /// An index into `levels`, or -1 while no inspector is shown.
    Published<Int> selectedLevel{this, 0};
    /// Names the selection; empty when there is none.
    Published<std::string> label{this};
};

} // namespace zq
