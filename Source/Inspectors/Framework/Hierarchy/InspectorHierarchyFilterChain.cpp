/*
 * Builds the removal filter and three replacement filters, then runs a hierarchy through them in
 * that order. Each filter gets the inspectors and the selection that the one before it returned,
 * so a later filter acts on the earlier changes.
 */
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyFilterChain.h"

namespace zq {

void InspectorHierarchyFilterChain::setup(const std::weak_ptr<InspectorProvider>& inspectorProvider,
                                          const std::string& vantriInspectorUpdateNotification,
                                          const std::string& regionInspectorUpdateNotification) {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    const auto replacing = [&](InspectorReplacementStrategy strategy) {
        return std::make_shared<InspectorReplacementFilter>(std::move(strategy), center);
    };
    removal_ = std::make_shared<InspectorRemovalFilter>(center);
    cell_ = replacing(CellInspectorReplacementStrategy(inspectorProvider, vantriInspectorUpdateNotification));
    region_ = replacing(RegionInspectorReplacementStrategy(inspectorProvider, regionInspectorUpdateNotification));
    regionInCell_ =
        replacing(RegionInCellInspectorReplacementStrategy(inspectorProvider, regionInspectorUpdateNotification));
    // The order matters: removal may change the selection, and the replacement filters then work
    // on that result.
    filters_.insert(filters_.end(), {removal_, cell_, region_, regionInCell_});
}

FilteredHierarchy InspectorHierarchyFilterChain::filter(Inspectors inspectors, InspectorTag inspectorToSelect) {
    FilteredHierarchy hierarchy{std::move(inspectors), inspectorToSelect};
    // Iterating over a copy keeps the filters alive and the loop valid even if a filter's call
    // leads back to a change of `filters_`.
    for (const auto filters = filters_; const auto& next : filters)
        hierarchy = next->filter(std::move(hierarchy.inspectors), hierarchy.inspectorToSelect);
    return hierarchy;
}

bool InspectorHierarchyFilterChain::wantsUpdate() const {
    return std::ranges::any_of(filters_, &InspectorHierarchyFilter::wantsUpdate);
}

void InspectorHierarchyFilterChain::undoWasCalled() {
    // The removal filter is not asked here. The pointers are null until `setup` has run, hence the
    // check.
    for (const auto& replacement : {cell_, region_, regionInCell_}) {
        if (replacement)
            replacement->setWantsUpdate();
    }
}

} // namespace zq
