/*
 * Swaps one kind of inspector for another while the state provider asks for it. `filter` remembers
 * the provider's answer, and `setWantsUpdate` compares a fresh answer with it to decide whether to
 * run again.
 */
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorReplacementFilter.h"

namespace zq {

InspectorReplacementFilter::InspectorReplacementFilter(InspectorReplacementStrategy replacementStrategy,
                                                       NotificationCenter& notificationCenter)
    : replacementStrategy_(std::move(replacementStrategy)),
      observer_(notificationCenter.addObserver(replacementStrategy_.notificationToListenForUpdates,
                                               [this] { setWantsUpdate(); })) {}

void InspectorReplacementFilter::setReplacementStateProvider(
    std::weak_ptr<InspectorReplacementStateProvider> provider) {
    replacementStateProvider_ = std::move(provider);
    ownWantsUpdate_ = !replacementStateProvider_.expired();
}

void InspectorReplacementFilter::setWantsUpdate() {
    const auto provider = replacementStateProvider();
    // Two changes that cancel out between runs ask for no update.
    ownWantsUpdate_ = provider && provider->shouldReplaceInspector() != previousShouldReplace_;
}

FilteredHierarchy InspectorReplacementFilter::filter(Inspectors inspectors, InspectorTag inspectorToSelect) {
    ownWantsUpdate_ = false;
    const auto provider = replacementStateProvider();
    // A missing or expired provider counts as "do not replace".
    previousShouldReplace_ = provider && provider->shouldReplaceInspector();

    const auto replaced = std::ranges::find(inspectors, replacementStrategy_.inspectorToReplace, &Inspector::tag);
    if (!previousShouldReplace_ || replaced == inspectors.end())
        return {std::move(inspectors), inspectorToSelect};

    // If the replacement kind is already in the list, the replaced one is just erased, so the kind
    // does not appear twice.
    if (levelOf(inspectors, replacementStrategy_.replacementInspectorTag))
        inspectors.erase(replaced);
    else
        *replaced = replacementStrategy_.replacementInspector();
    // The selection changes only if its level has disappeared, as when the replaced inspector was
    // the selected one.
    if (!levelOf(inspectors, inspectorToSelect))
        inspectorToSelect = replacementStrategy_.inspectorToSelect;
    return {std::move(inspectors), inspectorToSelect};
}

} // namespace zq
