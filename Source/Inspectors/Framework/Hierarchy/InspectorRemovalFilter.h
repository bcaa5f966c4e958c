#pragma once

#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyFilter.h"
#include "ZQApplication/Inspectors/Framework/InspectorStateProviders.h"
#include "ZQApplication/Platform/NotificationCenter.h"

namespace zq {

/// Removes one kind of inspector while it has no items, and selects it while it has some. The chord builders attach
/// their interactor to it; without one it passes everything through.
class InspectorRemovalFilter final : public InspectorHierarchyFilter {
public:
    /// The centre must outlive the filter.
    explicit InspectorRemovalFilter(NotificationCenter& notificationCenter) : notificationCenter_(notificationCenter) {}
    InspectorRemovalFilter(const InspectorRemovalFilter&) = delete;

    std::shared_ptr<InspectorItemCountProvider> itemCountProvider() const { return itemCountProvider_.lock(); }
    void setItemCountProvider(std::weak_ptr<InspectorItemCountProvider> provider);

    /// From now on this notification makes it check whether the count has crossed zero. A name counts once.
    void notificationToListenFor(const std::string& name);

    FilteredHierarchy filter(Inspectors inspectors, InspectorTag inspectorToSelect) override;
    bool wantsUpdate() const override { return wantsUpdate_; }

    InspectorTag inspectorToRemove = InspectorTag::unknown;

private:
    void setWantsUpdate();

    std::weak_ptr<InspectorItemCountProvider> itemCountProvider_;
    bool wantsUpdate_ = true;
    /// The count at the last run.
    Int lastEventCount_ = -1;
    NotificationCenter& notificationCenter_;
    std::map<std::string, Subscription> observers_;
};

} // namespace zq
