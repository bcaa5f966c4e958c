#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorTag.h"

namespace zq {

/// Applies the pin to a new hierarchy: it selects the pinned kind, or else its nearest relative, or else a defaults
/// level, which it inserts if need be.
class InspectorHierarchyModifier {
public:
    struct InspectorHierarchySetup {
        std::vector<InspectorTag> hierarchy;
        InspectorTag inspectorToSelect = InspectorTag::unknown;

        bool operator==(const InspectorHierarchySetup&) const = default;
    };

    /// `pinned` is `unknown` when nothing is pinned. `isVantri` chooses the cell defaults over the region defaults.
    InspectorHierarchySetup modify(std::vector<InspectorTag> hierarchy, InspectorTag pinned, InspectorTag selected,
                                   bool isVantri);

private:
    std::optional<InspectorTag> firstPresent(std::initializer_list<InspectorTag> candidates) const;
    std::optional<InspectorTag> nearestRelative(InspectorTag pinned) const;
    void insertDefaultsLevel(bool isVantri);

    std::vector<InspectorTag> newHierarchy_;
    InspectorTag inspectorToSelect_ = InspectorTag::unknown;
};

} // namespace zq
