/*
 * Builds the inspector for each kind of selection and hands out the same one at later requests. A
 * request goes through kept(), which runs a build step on the first call for a tag and stores the
 * result. The build step either calls a factory with resources made over the song, or makes a
 * parameterless inspector through empty(). Chord inspectors and the detached track inspector
 * bypass the store and are built on every call. Kinds with a factory dereference the builders, so
 * setBuilders() has to come before their first request.
 */
#include "ExampleHost/Adapters/Inspectors/SongInspectorProvider.h"

#include "ExampleHost/Adapters/Chords/ChordInspectors.h"
#include "ExampleHost/Adapters/Regions/CellResources.h"
#include "ExampleHost/Adapters/Regions/RegionResources.h"
#include "ZQApplication/Inspectors/Factories/InternalInspectorFactory.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyFilterChain.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"

namespace zq::example {

namespace {

/// Lets `filter` ask the new interactor whether anything is selected.
Inspector replaceable(const ReplaceableInspector& built, InspectorReplacementFilter& filter) {
    // The filter and the returned inspector must come from the same build, or the filter would ask
    // about an interactor that is not on show. Callers run this inside the build step of kept(),
    // so it happens once per kind.
    filter.setReplacementStateProvider(built.replacementStateProvider);
    return built.inspector;
}

/// Has nothing to update but the bar's label, which would otherwise go on naming the level before.
class LabelClearingController final : public NullParameterUpdateController {
public:
    explicit LabelClearingController(std::shared_ptr<InspectorHierarchyViewModel> bar) : bar_(std::move(bar)) {}

    // Runs when one of the empty inspectors is updated. The bar is shared with the track
    // inspector, so text written there earlier stays until someone replaces it.
    void update() override { bar_->label.setIfChanged({}); }

private:
    std::shared_ptr<InspectorHierarchyViewModel> bar_;
};

} // namespace

// The builders stay null pointers after construction; setBuilders() fills them in.
SongInspectorProvider::SongInspectorProvider(std::shared_ptr<SongDocument> document, SongTracks tracks,
                                             std::shared_ptr<InspectorHierarchyViewModel> hierarchyViewModel)
    : document_(std::move(document)), tracks_(std::move(tracks)), hierarchyViewModel_(std::move(hierarchyViewModel)) {}

// The fresh view model gives the panel a label of its own, so that it does not write to the
// window's bar. Nothing is stored here: each call gives an independent inspector, even while
// trackInspector() holds one.
Inspector SongInspectorProvider::detachedTrackInspector() {
    return newTrackInspector(std::make_shared<InspectorHierarchyViewModel>());
}

Inspector SongInspectorProvider::trackInspector() {
    return kept(InspectorTag::track, [this] { return newTrackInspector(hierarchyViewModel_); });
}

// Three kinds go through replaceable(): region, region in cell and cell. Each must be paired with
// the filter of its own kind. The lambda runs before kept() returns, so capturing `this` needs no
// lifetime care.
Inspector SongInspectorProvider::regionInspector() {
    return kept(InspectorTag::region, [this] {
        return replaceable(builders_.factory->regionInspector(regionResources(document_, RegionScope::selection)),
                           *builders_.filterChain->inspectorRegionHierarchyFilter());
    });
}

Inspector SongInspectorProvider::regionDefaultValuesInspector() {
    return kept(InspectorTag::regionDefaultValues, [this] {
        return builders_.factory->regionDefaultValuesInspector(regionResources(document_, RegionScope::defaults));
    });
}

// Uses the same scope as the region inspector, since a take folder is looked up as the selected
// region; the takes inside it have a scope of their own.
Inspector SongInspectorProvider::takeFolderInspector() {
    return kept(InspectorTag::takeFolder,
                [this] { return builders_.factory->takeFolder(regionResources(document_, RegionScope::selection)); });
}

Inspector SongInspectorProvider::takeInspector() {
    return kept(InspectorTag::take,
                [this] { return builders_.factory->take(regionResources(document_, RegionScope::take)); });
}

Inspector SongInspectorProvider::regionInCellInspector() {
    return kept(InspectorTag::regionInCell, [this] {
        return replaceable(builders_.factory->regionInCellInspector(regionResources(document_, RegionScope::inCells)),
                           *builders_.filterChain->inspectorRegionInCellHierarchyFilter());
    });
}

Inspector SongInspectorProvider::cellInspector() {
    return kept(InspectorTag::cell, [this] {
        return replaceable(builders_.factory->cellInspector(cellResources(document_, CellScope::selection)),
                           *builders_.filterChain->inspectorCellHierarchyFilter());
    });
}

Inspector SongInspectorProvider::cellDefaultValuesInspector() {
    return kept(InspectorTag::cellDefaultValues, [this] {
        return builders_.factory->cellDefaultValuesInspector(cellResources(document_, CellScope::defaults));
    });
}

// The chord inspectors are not kept: building one is what attaches it to the removal filter.
Inspector SongInspectorProvider::chordInspector() {
    return newChordInspector(InspectorTag::chord, *builders_.chordFactory, document_, hierarchyViewModel_);
}

// Makes the same call as chordInspector(); the tag is what tells the three chord kinds apart.
Inspector SongInspectorProvider::chordGroupInspector() {
    return newChordInspector(InspectorTag::chordGroup, *builders_.chordFactory, document_, hierarchyViewModel_);
}

Inspector SongInspectorProvider::chordGroupSingleChordInspector() {
    return newChordInspector(InspectorTag::chordGroupSingleChord, *builders_.chordFactory, document_,
                             hierarchyViewModel_);
}

// This and the other kinds made by empty() use no builder, so they work even before setBuilders().
Inspector SongInspectorProvider::sceneInspector() {
    return empty(InspectorIdentifier::scene());
}

Inspector SongInspectorProvider::midiEventInspector() {
    return empty(InspectorIdentifier::midiEvent());
}

Inspector SongInspectorProvider::automationEventInspector() {
    return empty(InspectorIdentifier::automationEvent());
}

Inspector SongInspectorProvider::patternInspector() {
    return empty(InspectorIdentifier::pattern());
}

Inspector SongInspectorProvider::rowInspector() {
    return empty(InspectorIdentifier::row());
}

Inspector SongInspectorProvider::stepInspector() {
    return empty(InspectorIdentifier::step());
}

Inspector SongInspectorProvider::globalTrackEventInspector() {
    return empty(InspectorIdentifier::globalTrackEvent());
}

Inspector SongInspectorProvider::groupInspector() {
    return empty(InspectorIdentifier::group());
}

// Each kind needs its own tag: two kinds with one tag would share whichever inspector was built
// first. A stored inspector is not rebuilt, so later changes to the builders do not reach it.
Inspector SongInspectorProvider::kept(InspectorTag tag, const std::function<Inspector()>& build) {
    if (!kept_.contains(tag))
        kept_.emplace(tag, build());
    // The entry exists by now, because the branch above has just added it or an earlier call did.
    return kept_.at(tag);
}

// The identifier's tag doubles as the key in the store. The lambda captures the identifier by
// reference, which holds because kept() runs it during the call and does not store it.
Inspector SongInspectorProvider::empty(const InspectorIdentifier& identifier) {
    return kept(identifier.tag, [&]() -> Inspector {
        return {std::make_shared<InspectorViewModel>(identifier, InspectorSections(),
                                                     std::make_shared<ParameterListViewModel>()),
                std::make_shared<LabelClearingController>(hierarchyViewModel_)};
    });
}

// The bar passed in is the one difference between the docked and the detached inspector. The track
// resources are asked for anew at each build.
Inspector SongInspectorProvider::newTrackInspector(std::shared_ptr<InspectorHierarchyViewModel> labelled) {
    return builders_.factory->trackInspector(tracks_.resources(), std::move(labelled),
                                             tracks_.showBluetoothMidiDevicesCommand);
}

} // namespace zq::example
