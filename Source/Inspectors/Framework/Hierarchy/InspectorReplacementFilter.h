#pragma once

#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyFilter.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorReplacementStrategy.h"
#include "ZQApplication/Inspectors/Framework/InspectorStateProviders.h"
#include "ZQApplication/Platform/NotificationCenter.h"

namespace zq {

/// Swaps an inspector for its defaults counterpart while nothing of its kind is selected. Without a state provider it
/// passes everything through.
class InspectorReplacementFilter final : public InspectorHierarchyFilter {
public:
    /// Observes the strategy's notification for as long as it lives.
    InspectorReplacementFilter(InspectorReplacementStrategy replacementStrategy,
                               NotificationCenter& notificationCenter);
    InspectorReplacementFilter(const InspectorReplacementFilter&) = delete;

    std::shared_ptr<InspectorReplacementStateProvider> replacementStateProvider() const {
        return replacementStateProvider_.lock();
    }
    /// The host passes what the factory answered beside the inspector.
    void setReplacementStateProvider(std::weak_ptr<InspectorReplacementStateProvider> provider);

    /// Checks whether the provider's answer has flipped since the last run.
    void setWantsUpdate();

    FilteredHierarchy filter(Inspectors inspectors, InspectorTag inspectorToSelect) override;
    bool wantsUpdate() const override { return ownWantsUpdate_; }

private:
    std::weak_ptr<InspectorReplacementStateProvider> replacementStateProvider_;
    InspectorReplacementStrategy replacementStrategy_;
    bool previousShouldReplace_ = false;
    bool ownWantsUpdate_ = true;
    Subscription observer_;
};

} // namespace zq
