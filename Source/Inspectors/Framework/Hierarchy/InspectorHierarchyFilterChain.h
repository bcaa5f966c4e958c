#pragma once

#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorRemovalFilter.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorReplacementFilter.h"

namespace zq {

/// The filter that a host gives its selector: removal, then cell, region and region-in-cell replacement.
/// Until `setup` it has no filters and passes everything through.
class InspectorHierarchyFilterChain final : public InspectorHierarchyFilter {
public:
    /// Call it once. The filters observe the two names in the default notification centre.
    void setup(const std::weak_ptr<InspectorProvider>& inspectorProvider,
               const std::string& vantriInspectorUpdateNotification,
               const std::string& regionInspectorUpdateNotification);

    FilteredHierarchy filter(Inspectors inspectors, InspectorTag inspectorToSelect) override;
    bool wantsUpdate() const override;

    /// The host calls this after an undo or redo, which may have changed what is selected.
    void undoWasCalled();

    const std::shared_ptr<InspectorReplacementFilter>& inspectorRegionHierarchyFilter() const { return region_; }
    const std::shared_ptr<InspectorReplacementFilter>& inspectorRegionInCellHierarchyFilter() const {
        return regionInCell_;
    }
    const std::shared_ptr<InspectorReplacementFilter>& inspectorCellHierarchyFilter() const { return cell_; }
    const std::shared_ptr<InspectorRemovalFilter>& inspectorRemovalFilter() const { return removal_; }

private:
    std::shared_ptr<InspectorReplacementFilter> region_;
    std::shared_ptr<InspectorReplacementFilter> regionInCell_;
    std::shared_ptr<InspectorReplacementFilter> cell_;
    std::shared_ptr<InspectorRemovalFilter> removal_;
    std::vector<std::shared_ptr<InspectorHierarchyFilter>> filters_;
};

} // namespace zq
