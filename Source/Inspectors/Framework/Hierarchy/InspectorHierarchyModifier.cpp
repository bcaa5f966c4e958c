/*
 * Works on a copy of the hierarchy held in members, which each `modify` call overwrites. With
 * `pinned` at `unknown` and no such level in the list, the caller's selection stands.
 */
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyModifier.h"

namespace zq {

InspectorHierarchyModifier::InspectorHierarchySetup
InspectorHierarchyModifier::modify(std::vector<InspectorTag> hierarchy, InspectorTag pinned, InspectorTag selected,
                                   bool isVantri) {
    newHierarchy_ = std::move(hierarchy);
    inspectorToSelect_ = selected;
    if (firstPresent({pinned}))
        inspectorToSelect_ = pinned;
    else if (const auto relative = nearestRelative(pinned))
        inspectorToSelect_ = *relative;
    else if (pinned != InspectorTag::unknown)
        insertDefaultsLevel(isVantri);
    return {newHierarchy_, inspectorToSelect_};
}

std::optional<InspectorTag>
InspectorHierarchyModifier::firstPresent(std::initializer_list<InspectorTag> candidates) const {
    // The order of the candidates decides, not the order of the levels. With region pinned and the
    // levels track, cell, cellDefaultValues, the result is cell.
    const auto* found = std::ranges::find_first_of(candidates, newHierarchy_);
    return found != candidates.end() ? std::optional(*found) : std::nullopt;
}

std::optional<InspectorTag> InspectorHierarchyModifier::nearestRelative(InspectorTag pinned) const {
    using enum InspectorTag;
    switch (pinned) {
    case region:
    case takeFolder:
        return firstPresent({region, takeFolder, regionDefaultValues, cell, cellDefaultValues});
    case regionDefaultValues:
        return firstPresent({cellDefaultValues});
    case cell:
        return firstPresent({cellDefaultValues, region, takeFolder, regionDefaultValues});
    case cellDefaultValues:
        return firstPresent({regionDefaultValues});
    default:
        return std::nullopt;
    }
}

void InspectorHierarchyModifier::insertDefaultsLevel(bool isVantri) {
    using enum InspectorTag;
    // Set before the presence check, so a defaults level that already exists is selected and not
    // inserted twice.
    inspectorToSelect_ = isVantri ? cellDefaultValues : regionDefaultValues;
    if (firstPresent({inspectorToSelect_}))
        return;
    const auto anchorKind = firstPresent({isVantri ? cell : region, track});
    const auto anchor = anchorKind ? std::ranges::find(newHierarchy_, *anchorKind) : newHierarchy_.begin();
    // The new level goes right after its anchor. With midiEvent pinned in the grid, track, scene
    // becomes track, cellDefaultValues, scene. The bounded `next` also makes this work for an
    // empty hierarchy.
    newHierarchy_.insert(std::ranges::next(anchor, 1, newHierarchy_.end()), inspectorToSelect_);
}

} // namespace zq
