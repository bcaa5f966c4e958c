#pragma once

#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyFilter.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorUpdateCoordinator.h"
#include "ZQApplication/Inspectors/Framework/InspectorContainerViewModel.h"

namespace zq {

/// Owns the hierarchy that the inspector area shows. It filters the inspectors it is given, publishes them as the
/// bar's levels, keeps the pin, and makes one of them the container's current inspector, with its updates enabled.
///
/// Activating only marks an inspector as out of date; it reads the host at the next `updateIfNeeded()`.
/// Levels beyond either end are clamped.
class InspectorSelector final : public InspectorUpdateCoordinatorClient,
                                public std::enable_shared_from_this<InspectorSelector> {
public:
    /// Shows the first of `inspectors`, if any, without filtering them.
    InspectorSelector(std::shared_ptr<InspectorContainerViewModel> inspectorContainerViewModel, Inspectors inspectors,
                      std::shared_ptr<InspectorHierarchyFilter> filter);

    /// An empty hierarchy shows the null inspector, and a kind that is not in it the first level.
    void setInspectorHierarchy(Inspectors inspectors, InspectorTag select);
    void setInspectorHierarchy(Inspectors inspectors, Int selectLevel);

    /// What is shown, after filtering. Levels are indices into it.
    const Inspectors& inspectors() const { return inspectors_; }
    Int selectedLevel() const { return bar()->selectedLevel(); }
    InspectorTag currentInspectorTag() const { return containerViewModel_->currentInspector().tag(); }

    /// The user's choice. Another level unlocks the bar, but `originallyPinnedInspector()` stays.
    void selectLevel(Int level);
    /// Shows this kind if it is there, and leaves the lock alone.
    void select(InspectorTag inspector);

    bool isHierarchyLocked() const { return bar()->isHierarchyLocked(); }
    /// The kind that was shown when the hierarchy was locked; `unknown` when nothing is pinned.
    InspectorTag originallyPinnedInspector() const { return originallyPinnedInspector_; }
    void lockHierarchy();
    void unlockHierarchy();
    void unlockHierarchyUnlessShowing(InspectorTag inspector);

    /// Filters the hierarchy again if the filter asks for that, then updates the current inspector.
    void updateIfNeeded();
    void update() override { updateIfNeeded(); }

    /// Never null.
    std::shared_ptr<InspectorHierarchyFilter> hierarchyFilter;

private:
    std::shared_ptr<InspectorHierarchyViewModel> bar() const { return containerViewModel_->hierarchyViewModel(); }

    void setup(Inspectors inspectors, Int level);
    Int applyHierarchyFilter(Inspectors inspectors, Int level);
    void updateLevels();
    void showLevel(Int level, bool force);
    void activateInspector(const Inspector& inspector);
    void disableAvailableInspectors() const;

    std::shared_ptr<InspectorContainerViewModel> containerViewModel_;
    Inspectors inspectors_;
    /// The last hierarchy as it was handed in.
    Inspectors availableInspectors_;
    InspectorTag originallyPinnedInspector_ = InspectorTag::unknown;
};

} // namespace zq
