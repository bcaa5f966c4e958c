/*
 * Leads the host's notification and the bar's gestures to the same refresh of the clients. A
 * gesture reaches the level controller first, so the clients update with the new level already
 * chosen.
 */
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorUpdateCoordinator.h"

namespace zq {

InspectorUpdateCoordinator::InspectorUpdateCoordinator(std::string_view notificationToListenFor,
                                                       NotificationCenter& notificationCenter)
    : observer_(notificationCenter.addObserver(notificationToListenFor, [this] { updateClients(); })) {}

void InspectorUpdateCoordinator::updateClients() {
    const auto keepAlive = weak_from_this().lock();
    if (const auto client = inspectorManagerPrototype)
        client->update();
    // Read only after the first client has updated, so a replacement made during that update is
    // the one called here.
    if (const auto client = currentInspector)
        client->update();
}

void InspectorUpdateCoordinator::selectHierarchy(Int level) {
    forward([level](auto& controller) { controller.selectHierarchy(level); });
}

void InspectorUpdateCoordinator::oneLevelUp() {
    forward(&InspectorHierarchyLevelController::oneLevelUp);
}

void InspectorUpdateCoordinator::forward(const std::function<void(InspectorHierarchyLevelController&)>& gesture) {
    const auto keepAlive = weak_from_this().lock();
    // Without a live controller the gesture is dropped, but the clients are still updated.
    if (const auto controller = hierarchyLevelController.lock())
        gesture(*controller);
    updateClients();
}

} // namespace zq
