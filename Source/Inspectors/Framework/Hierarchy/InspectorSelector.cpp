/*
 * Turns the hierarchy that is handed in into what the inspector area shows. A new hierarchy and a
 * filter that wants an update both go through `setup()`, which disables updates, filters,
 * publishes the levels and shows one, in that order. The user's choice skips the filter and goes
 * straight to `showLevel()`. Two lists are kept: the unfiltered one, from which each filter run
 * starts, and the filtered one, to which level indices refer.
 */
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorSelector.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"

// Controllers, filters and the container's observers all reach the host, which may show another hierarchy from there.
// So whatever is iterated or called is a copy.

namespace zq {

namespace {

/// -1 for an empty list.
Int clampedLevel(Int level, const Inspectors& inspectors) {
    // With three inspectors, level 7 becomes 2 and level -4 becomes 0. An empty list makes the
    // upper bound -1, below the lower one.
    return clamped<Int>(level, 0, std::ssize(inspectors) - 1);
}

Inspectors orNullInspector(Inspectors inspectors) {
    if (inspectors.empty())
        inspectors.push_back(Inspector::nullObject());
    return inspectors;
}

} // namespace

InspectorSelector::InspectorSelector(std::shared_ptr<InspectorContainerViewModel> inspectorContainerViewModel,
                                     Inspectors inspectors, std::shared_ptr<InspectorHierarchyFilter> filter)
    : hierarchyFilter(std::move(filter)),
      containerViewModel_(std::move(inspectorContainerViewModel)),
      inspectors_(inspectors),
      availableInspectors_(std::move(inspectors)) {
    updateLevels();
    // The bar starts out at level 0, so without this `selectLevel(0)` would take the first level
    // as already shown and return. For an empty list the clamped level is -1 as well, and nothing
    // is activated.
    bar()->selectedLevel = -1;
    selectLevel(0);
}

void InspectorSelector::setInspectorHierarchy(Inspectors inspectors, InspectorTag select) {
    // Looked up before the list is moved away, and in the unfiltered list. While the bar is
    // unlocked, the filter's answer decides later which kind is shown.
    const Int level = levelOf(inspectors, select).value_or(0);
    setInspectorHierarchy(std::move(inspectors), level);
}

void InspectorSelector::setInspectorHierarchy(Inspectors inspectors, Int selectLevel) {
    // An observer may drop the last owner of this selector during the call; this reference puts
    // its destruction off until the return.
    const auto keepAlive = weak_from_this().lock();
    // Released last: an interactor that ends here may call the host.
    const Inspectors previous = std::exchange(availableInspectors_, orNullInspector(std::move(inspectors)));
    setup(availableInspectors_, selectLevel);
}

void InspectorSelector::selectLevel(Int level) {
    const auto keepAlive = weak_from_this().lock();
    // Compared after clamping: with three levels and level 2 shown, choosing 9 changes nothing and
    // leaves the lock as it is.
    if (clampedLevel(level, inspectors_) == selectedLevel())
        return;
    showLevel(level, false);
    bar()->isHierarchyLocked = false;
}

void InspectorSelector::select(InspectorTag inspector) {
    const auto keepAlive = weak_from_this().lock();
    if (const auto level = levelOf(inspectors_, inspector))
        showLevel(*level, false);
}

void InspectorSelector::lockHierarchy() {
    bar()->isHierarchyLocked = true;
    originallyPinnedInspector_ = currentInspectorTag();
}

void InspectorSelector::unlockHierarchy() {
    bar()->isHierarchyLocked = false;
    originallyPinnedInspector_ = InspectorTag::unknown;
}

void InspectorSelector::unlockHierarchyUnlessShowing(InspectorTag inspector) {
    if (currentInspectorTag() != inspector)
        unlockHierarchy();
}

void InspectorSelector::updateIfNeeded() {
    const auto keepAlive = weak_from_this().lock();
    // A new filter wants an update, but there is nothing to filter before the first hierarchy.
    if (hierarchyFilter->wantsUpdate() && !availableInspectors_.empty())
        setup(availableInspectors_, selectedLevel());
    // Read after the possible `setup()`, which may have activated another inspector. The copy
    // keeps the controller alive even if its update replaces the current inspector.
    const Inspector current = containerViewModel_->currentInspector();
    current.controller->update();
}

void InspectorSelector::setup(Inspectors inspectors, Int level) {
    disableAvailableInspectors();
    const Int levelToShow = applyHierarchyFilter(std::move(inspectors), level);
    updateLevels();
    // Forced because the index can stay the same while the inspector behind it changes, as when
    // level 1 turns from a cell into its defaults. The levels are published first, so that the
    // selected index refers to the new list.
    showLevel(levelToShow, true);
}

Int InspectorSelector::applyHierarchyFilter(Inspectors inspectors, Int level) {
    // Needs a list that is not empty: one caller of `setup()` fills in the null inspector, and the
    // other checks first. The tag is read here because the list is moved into the filter next.
    const InspectorTag requested = elementAt(inspectors, clampedLevel(level, inspectors))->tag();
    const auto filter = hierarchyFilter;
    FilteredHierarchy result = filter->filter(std::move(inspectors), requested);
    Inspectors filtered = orNullInspector(std::move(result.inspectors));

    // A locked bar keeps its level by number, whatever the filter wants selected. If the filtered
    // list is shorter, `showLevel()` clamps it: level 2 of two inspectors shows level 1.
    const Int levelToShow = isHierarchyLocked() ? level : levelOf(filtered, result.inspectorToSelect).value_or(0);
    // Only kinds and their order are compared, so a list with the same tags keeps the inspectors
    // already held. Otherwise the swap leaves the old list in the local, to be released after the
    // member is complete.
    if (!std::ranges::equal(inspectors_, filtered, {}, &Inspector::tag, &Inspector::tag))
        inspectors_.swap(filtered);
    return levelToShow;
}

void InspectorSelector::updateLevels() {
    std::vector<InspectorIdentifier> levels;
    for (const Inspector& inspector : inspectors_)
        levels.push_back(inspector.viewModel->inspectorIdentifier);
    bar()->levels.setIfChanged(std::move(levels));
}

void InspectorSelector::showLevel(Int level, bool force) {
    const Int index = clampedLevel(level, inspectors_);
    // The index is negative only for an empty list, which even `force` cannot show.
    if (index < 0 || (index == selectedLevel() && !force))
        return;
    const Inspector inspector = *elementAt(inspectors_, index);
    bar()->selectedLevel = index;
    bar()->isUpButtonEnabled = index != 0;
    activateInspector(inspector);
}

void InspectorSelector::activateInspector(const Inspector& inspector) {
    disableAvailableInspectors();
    // Held until the end, so that the outgoing inspector is released only after the new one is in
    // place and marked.
    const Inspector previous = containerViewModel_->currentInspector();
    containerViewModel_->viewModel = inspector.viewModel;
    containerViewModel_->currentInspector = inspector;
    inspector.controller->enableUpdates();
    inspector.controller->setNeedsUpdate();
}

void InspectorSelector::disableAvailableInspectors() const {
    for (const Inspectors available = availableInspectors_; const Inspector& inspector : available)
        inspector.controller->disableUpdates();
}

} // namespace zq
