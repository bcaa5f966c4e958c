/*
 * Builds the inspector objects for one song and keeps them in step with it. Each change of the
 * song arrives in songDidUpdate(). A new selection leads to a show call on the recorder, which
 * stands in front of the hierarchy controller and the selector, while a changed number of
 * automation groups only updates the hierarchy. The notification that the coordinator was created
 * with is posted last, after the right inspector has been chosen.
 */
#include "ExampleHost/Adapters/Inspectors/InspectorSystem.h"

#include "ExampleHost/Adapters/Inspectors/SongInspectorProvider.h"
#include "ExampleHost/Adapters/Regions/CellResources.h"
#include "ExampleHost/Adapters/Regions/PlaybackMenus.h"
#include "ExampleHost/Adapters/Regions/RegionResources.h"
#include "ExampleHost/Adapters/Track/TrackMenus.h"
#include "ExampleHost/Adapters/VelocityFormatter.h"
#include "ZQApplication/Inspectors/Factories/InternalInspectorFactory.h"
#include "ZQApplication/Inspectors/Factories/ZQApplicationInspectorFactory.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyController.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyFilterChain.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorPresentationControllerCallRecorder.h"
#include "ZQApplication/Inspectors/Region/RegionInspectorInteractor.h"

namespace zq::example {

namespace {

// Lets the hierarchy controller ask for the number of groups, which is read from the song at each
// call and so needs no updating.
class AutomationGroups final : public ZQAutomationGroupManager {
public:
    explicit AutomationGroups(std::shared_ptr<const SongDocument> document) : document_(std::move(document)) {}

    Int groupCount() const override { return document_->song().automationGroupCount; }

private:
    std::shared_ptr<const SongDocument> document_;
};

} // namespace

InspectorSystem::InspectorSystem(std::shared_ptr<SongDocument> document, SongTracks tracks,
                                 std::shared_ptr<ParameterUpdatePublisher> valueDisplay)
    : document_(std::move(document)) {
    // The container comes first, because the provider and the factory below share its hierarchy
    // view model.
    container_ = std::make_shared<InspectorContainerViewModel>();
    provider_ = std::make_shared<SongInspectorProvider>(document_, std::move(tracks), container_->hierarchyViewModel());

    // The chain needs the provider, and the chord factory needs the chain's removal filter. That
    // is why the provider is made without its builders and gets them further down.
    filterChain_ = std::make_shared<InspectorHierarchyFilterChain>();
    filterChain_->setup(provider_, std::string(VantriMultiClipManagerDidUpdateNotification),
                        std::string(RegionInspectorNeedsUpdate));

    installClipTexts();
    const auto factory = std::make_shared<InternalInspectorFactory>(InternalInspectorFactoryContext{
        .parameterUpdatePublisher = valueDisplay,
        .undoTransaction = document_->history(),
        .midiEventFormatter = std::make_shared<VelocityFormatter>(),
        .inspectorHierarchyViewModel = container_->hierarchyViewModel(),
        .trackInspectorMenuEnumerators = trackMenuEnumerators(),
        .regionInspectorMenuEnumerators = regionMenuEnumerators(),
        .getRegionNameForMultipleRegions = nameForMultipleRegions,
        .useIndividualRegionColors = [song = document_] { return song->usesIndividualRegionColors(); },
        .cellInspectorMenuEnumerators = cellMenuEnumerators(),
    });
    // Without a readable file this restores from null. It has to come before the next line, so
    // that the repository being watched for changes is the one the factory holds after restoring.
    factory->restore(SectionStateFile::load());
    sectionState_.emplace(factory->sectionsRepository);
    const auto chordFactory = std::make_shared<ZQApplicationInspectorFactory>(ZQApplicationInspectorFactoryContext{
        .parameterUpdatePublisher = valueDisplay,
        .undoTransaction = document_->history(),
        .inspectorRemovalFilter = filterChain_->inspectorRemovalFilter(),
    });
    // From here on the provider has what it builds inspectors with, so this must precede the first
    // show call at the end of the constructor.
    provider_->setBuilders({.filterChain = filterChain_, .factory = factory, .chordFactory = chordFactory});

    selector_ = std::make_shared<InspectorSelector>(container_, Inspectors(), filterChain_);
    hierarchyController_ = std::make_shared<InspectorHierarchyController>(
        provider_, selector_, std::make_shared<AutomationGroups>(document_));
    // Show calls and pin gestures both go to this one object, and the coordinator gets it as its
    // level controller.
    recorder_ = std::make_shared<InspectorPresentationControllerCallRecorder>(hierarchyController_, selector_);

    coordinator_ =
        std::make_shared<InspectorUpdateCoordinator>(songDidUpdateNotification, NotificationCenter::defaultCenter());
    coordinator_->hierarchyLevelController = recorder_;
    coordinator_->currentInspector = selector_;

    observers_.push_back(postClipGridNotifications(*document_));
    observers_.push_back(document_->didUpdate.connect([this](SongChange change) { songDidUpdate(change); }));
    // No change has been announced yet, so this call shows the inspector for the selection the
    // song starts with. It uses nearly all the objects above and therefore comes last.
    songDidUpdate(SongChange::selection);
}

std::shared_ptr<InspectorHierarchyLevelController> InspectorSystem::levelController() const {
    return coordinator_;
}

std::shared_ptr<InspectorHierarchyPinController> InspectorSystem::pinController() const {
    return recorder_;
}

Inspector InspectorSystem::detachedTrackInspector() const {
    return provider_->detachedTrackInspector();
}

// The collectors have delivered their messages by now, so the filters and the interactors know what has changed.
void InspectorSystem::songDidUpdate(SongChange change) {
    if (change == SongChange::undoOrRedo)
        filterChain_->undoWasCalled();

    // The exchange stores the new count and returns the old one: going from 2 to 3 groups gives
    // true once and false at the next call. It runs for every kind of change, so that a selection
    // change does not leave an old count behind.
    const bool groupsChanged =
        std::exchange(groupCount_, document_->song().automationGroupCount) != document_->song().automationGroupCount;
    if (change == SongChange::selection)
        showInspectorForSelection();
    else if (groupsChanged)
        hierarchyController_->updateHierarchy();

    // Posted after the show call, so the refresh reaches the inspector that now belongs to the
    // selection.
    NotificationCenter::defaultCenter().post(songDidUpdateNotification);
}

void InspectorSystem::showInspectorForSelection() {
    // The library leaves an inspector that drops out of the hierarchy enabled, and this host's views keep it alive.
    container_->currentInspector().controller->disableUpdates();

    // The focus alone decides which kind of inspector is shown. Regions and chords need a closer
    // look at what is selected.
    switch (document_->selection().focus) {
    case Selection::Focus::tracks:
        return recorder_->showTrackInspector(false);
    case Selection::Focus::regions:
        return showInspectorForRegions();
    case Selection::Focus::cells:
        return recorder_->showCellInspector();
    case Selection::Focus::regionsInCells:
        return recorder_->showRegionInspector(true);
    case Selection::Focus::chords:
    case Selection::Focus::chordGroups:
        return showInspectorForChords();
    }
}

void InspectorSystem::showInspectorForChords() {
    // The test for an empty selection has to come first, because all_of is true for an empty list.
    // One group with no chord, or with two, is enough to get the general inspector instead of the
    // one for a single harmony.
    const Selection& selection = document_->selection();
    const auto hasOneChord = [this](ObjectID group) {
        return std::ranges::count(document_->song().chords, group, &Chord::ownerID) == 1;
    };
    // Without chords the removal filter takes their level out.
    if (selection.chordGroups.empty())
        recorder_->showChordInspector(false);
    else if (std::ranges::all_of(selection.chordGroups, hasOneChord))
        recorder_->showGlobalChordSingleHarmonyRegionInspector();
    else
        recorder_->showGlobalChordRegionInspector();
}

void InspectorSystem::showInspectorForRegions() {
    // Take folders get their own inspector only when nothing else is selected with them. Each
    // selected ID must belong to a region of the song, since the search result is used without a
    // check.
    const Selection& selection = document_->selection();
    const auto isTakeFolder = [this](ObjectID id) { return findByID(document_->song().regions, id)->isTakeFolder(); };
    // Without regions the filter chain puts the region defaults in the region's place.
    if (selection.regions.empty() || !std::ranges::all_of(selection.regions, isTakeFolder))
        return recorder_->showRegionInspector(false);

    // A take of 0 means that none is selected. The take can be selected only after the show call
    // has put its level in place, and a locked hierarchy keeps the level it is on.
    const bool hasTake = selection.take != 0;
    recorder_->showTakeFolderInspector(hasTake);
    if (hasTake && !selector_->isHierarchyLocked())
        selector_->select(InspectorTag::take);
}

} // namespace zq::example
