#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorProvider.h"

namespace zq {

/// Tells an `InspectorReplacementFilter` what to swap for what.
struct InspectorReplacementStrategy {
    std::string notificationToListenForUpdates{};
    InspectorTag inspectorToReplace = InspectorTag::unknown;
    InspectorTag replacementInspectorTag = InspectorTag::unknown;
    /// Called at each substitution.
    std::function<Inspector()> replacementInspector = Inspector::nullObject;
    /// Selected when the kind that was asked for is no longer there.
    InspectorTag inspectorToSelect = InspectorTag::unknown;
};

/// The cell defaults stand in for the cell.
struct CellInspectorReplacementStrategy : InspectorReplacementStrategy {
    CellInspectorReplacementStrategy(std::weak_ptr<InspectorProvider> inspectorProvider, std::string notification);
};

/// The region defaults stand in for the region.
struct RegionInspectorReplacementStrategy : InspectorReplacementStrategy {
    RegionInspectorReplacementStrategy(std::weak_ptr<InspectorProvider> inspectorProvider, std::string notification);
};

/// The cell defaults stand in for a cell's region, and the cell itself is selected.
struct RegionInCellInspectorReplacementStrategy : InspectorReplacementStrategy {
    RegionInCellInspectorReplacementStrategy(std::weak_ptr<InspectorProvider> inspectorProvider,
                                             std::string notification);
};

} // namespace zq
