#pragma once

#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyGestures.h"
#include "ZQApplication/Platform/NotificationCenter.h"

namespace zq {

class InspectorUpdateCoordinatorClient {
public:
    virtual ~InspectorUpdateCoordinatorClient() = default;

    virtual void update() = 0;
};

/// Updates its clients, usually the selector, whenever the host posts its update notification and after each level
/// gesture of the hierarchy bar, which it forwards first.
class InspectorUpdateCoordinator final : public InspectorHierarchyLevelController,
                                         public std::enable_shared_from_this<InspectorUpdateCoordinator> {
public:
    /// Observes the notification for as long as it lives.
    InspectorUpdateCoordinator(std::string_view notificationToListenFor, NotificationCenter& notificationCenter);
    InspectorUpdateCoordinator(const InspectorUpdateCoordinator&) = delete;

    void updateClients();

    void selectHierarchy(Int level) override;
    void oneLevelUp() override;

    std::weak_ptr<InspectorHierarchyLevelController> hierarchyLevelController;
    /// The two clients, in the order in which they are updated. Either may be null.
    std::shared_ptr<InspectorUpdateCoordinatorClient> inspectorManagerPrototype;
    std::shared_ptr<InspectorUpdateCoordinatorClient> currentInspector;

private:
    void forward(const std::function<void(InspectorHierarchyLevelController&)>& gesture);

    Subscription observer_;
};

} // namespace zq
