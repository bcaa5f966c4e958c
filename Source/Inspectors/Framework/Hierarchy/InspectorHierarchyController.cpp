/*
 * Translates a show call into an ordered list of levels and the level to select, then passes both
 * to `present`. There the group level is added or dropped, the modifier applies the pin, tags
 * become inspectors through a cache, and the selector receives the result. `showGroupInspector`
 * takes another path and only moves the selection within what is already shown. The last hierarchy
 * and its `isVantri` flag are stored so that `updateHierarchy` can take the same path again.
 */
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyController.h"

namespace zq {

using enum InspectorTag;

InspectorHierarchyController::InspectorHierarchyController(std::weak_ptr<InspectorProvider> inspectorProvider,
                                                           std::shared_ptr<InspectorSelector> inspectorSelector,
                                                           std::shared_ptr<ZQAutomationGroupManager> automationGroups)
    : groupManager(std::move(automationGroups)),
      inspectorProvider_(std::move(inspectorProvider)),
      inspectorSelector_(std::move(inspectorSelector)) {}

void InspectorHierarchyController::showTrackInspector(bool isVantri) {
    present({track, isVantri ? cellDefaultValues : regionDefaultValues}, track, isVantri);
}

void InspectorHierarchyController::showRegionInspector(bool isVantri) {
    if (isVantri)
        present({track, cell, regionInCell}, regionInCell, true);
    else
        present({track, region, regionDefaultValues}, region, false);
}

// The folder is selected even when the take level is present, so the take is one level further
// down.
void InspectorHierarchyController::showTakeFolderInspector(bool withTakeInspector) {
    if (withTakeInspector)
        present({track, takeFolder, take, regionDefaultValues}, takeFolder, false);
    else
        present({track, takeFolder, regionDefaultValues}, takeFolder, false);
}

void InspectorHierarchyController::showAutomationEventInspector(bool isVantri) {
    presentRegionContent(automationEvent, isVantri);
}

void InspectorHierarchyController::showTrackAutomationEventInspector() {
    present({track, automationEvent}, automationEvent, false);
}

void InspectorHierarchyController::showCellInspector() {
    present({track, cell, cellDefaultValues}, cell, true);
}

void InspectorHierarchyController::showSceneInspector() {
    present({track, scene}, scene, true);
}

void InspectorHierarchyController::showPatternInspector(bool isVantri) {
    presentStepSequencer(pattern, isVantri);
}

void InspectorHierarchyController::showRowInspector(bool isVantri) {
    presentStepSequencer(row, isVantri);
}

void InspectorHierarchyController::showStepInspector(bool isVantri) {
    presentStepSequencer(step, isVantri);
}

void InspectorHierarchyController::showMidiEventInspector(bool isVantri) {
    presentRegionContent(midiEvent, isVantri);
}

// The event comes before the track here, unlike in the region calls, and it is also the level
// selected.
void InspectorHierarchyController::showGlobalTrackEventInspector() {
    present({globalTrackEvent, track}, globalTrackEvent, false);
}

void InspectorHierarchyController::showGroupInspector() {
    const auto selector = inspectorSelector_;
    const InspectorTag previous = selector->currentInspectorTag();
    selector->select(group);
    // Unlocks only when the selection really moved to the group level. If there was no such level
    // to reach, or it was selected already, a lock stays as it is.
    if (previous != group && selector->currentInspectorTag() == group)
        selector->unlockHierarchy();
}

void InspectorHierarchyController::showChordInspector(bool isVantri) {
    presentRegionContent(chord, isVantri);
}

void InspectorHierarchyController::showGlobalChordRegionInspector() {
    present({chordGroup, track}, chordGroup, false);
}

void InspectorHierarchyController::showGlobalChordSingleHarmonyRegionInspector() {
    present({chordGroupSingleChord, track}, chordGroupSingleChord, false);
}

// The stored hierarchy may already start with the group level, which `adjustHierarchyForGroups`
// allows for. Passing the current tag as the selection keeps the user's level unless the pin
// overrides it.
void InspectorHierarchyController::updateHierarchy() {
    present(currentInspectorHierarchy_, inspectorSelector_->currentInspectorTag(), lastIsVantri_);
}

void InspectorHierarchyController::presentRegionContent(InspectorTag content, bool isVantri) {
    if (isVantri)
        present({track, cell, regionInCell, content}, content, true);
    else
        present({track, region, content}, content, false);
}

void InspectorHierarchyController::presentStepSequencer(InspectorTag select, bool isVantri) {
    // The pattern, row and step calls build the same five levels and differ only in which one is
    // selected.
    present({track, isVantri ? cell : region, pattern, row, step}, select, isVantri);
}

void InspectorHierarchyController::present(Hierarchy hierarchy, InspectorTag select, bool isVantri) {
    // Keeps the controller alive if the selector call below releases its last owner. If no
    // `shared_ptr` owns it, `lock` gives null instead of throwing.
    const auto keepAlive = weak_from_this().lock();
    lastIsVantri_ = isVantri;
    // This may unpin, so it comes before the pin is read.
    hierarchy = adjustHierarchyForGroups(std::move(hierarchy));
    const auto setup = hierarchyModifier_.modify(std::move(hierarchy), inspectorSelector_->originallyPinnedInspector(),
                                                 select, isVantri);
    // Stored before the selector is called, so a nested show call made from there is not
    // overwritten by this one when it returns.
    currentInspectorHierarchy_ = setup.hierarchy;

    Inspectors list;
    // Holds only the kinds of the new hierarchy. Going from track, region, midiEvent to track,
    // region, chord reuses the first two inspectors and drops the third.
    std::map<InspectorTag, Inspector> cache;
    for (const InspectorTag tag : setup.hierarchy) {
        list.push_back(inspector(tag));
        cache.emplace(tag, list.back());
    }
    // After the swap the old inspectors live in `cache` until this method returns, so they outlast
    // the selector's change to the new list.
    inspectors_.swap(cache);
    inspectorSelector_->setInspectorHierarchy(std::move(list), setup.inspectorToSelect);
}

InspectorHierarchyController::Hierarchy InspectorHierarchyController::adjustHierarchyForGroups(Hierarchy hierarchy) {
    const auto manager = groupManager;
    if (!manager)
        return hierarchy;
    const bool hasGroupLevel = !hierarchy.empty() && hierarchy.front() == group;
    if (manager->groupCount() != 0) {
        // With groups, track, region becomes group, track, region. A hierarchy from
        // `updateHierarchy` may have the level already and must not get a second one.
        if (!hasGroupLevel)
            hierarchy.insert(hierarchy.begin(), group);
        return hierarchy;
    }
    // The last group is gone, so a lock that holds the selection on the group level must go with
    // the level.
    if (inspectorSelector_->currentInspectorTag() == group && inspectorSelector_->isHierarchyLocked())
        inspectorSelector_->unlockHierarchy();
    if (hasGroupLevel)
        hierarchy.erase(hierarchy.begin());
    return hierarchy;
}

Inspector InspectorHierarchyController::inspector(InspectorTag tag) {
    if (const auto cached = inspectors_.find(tag); cached != inspectors_.end())
        return cached->second;
    // The null object is cached like a real inspector, so the provider is not asked again while
    // this kind stays in the hierarchy.
    Inspector provided = queryInspector(inspectorProvider_, tag).value_or(nullInspector_);
    return inspectors_.insert_or_assign(tag, std::move(provided)).first->second;
}

} // namespace zq
