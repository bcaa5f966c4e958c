/*
 * Compares the item count with the one seen at the last `filter` run and asks for an update only
 * when it has crossed zero.
 */
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorRemovalFilter.h"

namespace zq {

void InspectorRemovalFilter::setItemCountProvider(std::weak_ptr<InspectorItemCountProvider> provider) {
    itemCountProvider_ = std::move(provider);
    wantsUpdate_ = !itemCountProvider_.expired();
}

void InspectorRemovalFilter::notificationToListenFor(const std::string& name) {
    // A new name gets an empty subscription from the map and is then observed; a known name keeps
    // its observer.
    if (Subscription& observer = observers_[name]; !observer)
        observer = notificationCenter_.addObserver(name, [this] { setWantsUpdate(); });
}

void InspectorRemovalFilter::setWantsUpdate() {
    const auto provider = itemCountProvider();
    const Int count = provider ? provider->itemCount() : lastEventCount_;
    // From 3 to 5 nothing changes, but 3 to 0 or 0 to 2 does. Without a provider the counts are
    // equal and no update is wanted.
    wantsUpdate_ = count != lastEventCount_ && (count == 0 || lastEventCount_ == 0);
}

FilteredHierarchy InspectorRemovalFilter::filter(Inspectors inspectors, InspectorTag inspectorToSelect) {
    wantsUpdate_ = false;
    const auto provider = itemCountProvider();
    if (!provider)
        return {std::move(inspectors), inspectorToSelect};

    lastEventCount_ = provider->itemCount();
    const auto removable = levelOf(inspectors, inspectorToRemove);
    if (!removable)
        return {std::move(inspectors), inspectorToSelect};
    if (lastEventCount_ != 0)
        return {std::move(inspectors), inspectorToRemove};

    const Int selected = levelOf(inspectors, inspectorToSelect).value_or(0);
    inspectors.erase(inspectors.begin() + *removable);
    // The selection moves to the level before the removed one if it was there or later. With
    // track, region, chord and chord removed while selected, index 2 becomes 1, which is region.
    // If the list is now empty, the tag stays unchanged.
    if (const Inspector* next =
            elementAt(inspectors, selected < *removable ? selected : std::max<Int>(selected - 1, 0)))
        inspectorToSelect = next->tag();
    return {std::move(inspectors), inspectorToSelect};
}

} // namespace zq
