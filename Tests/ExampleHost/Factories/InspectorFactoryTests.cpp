/*
 * Builds the kinds of inspector from one factory over an example song and checks their
 * identifiers, sections, bar labels, visibility, lifetime and restored section state. The fixture
 * owns the song, the hierarchy bar and the factory, and asks for resources anew on each call to
 * its helpers. Tests of labels and visibility first change the selection in the song, then run the
 * controller through an update, and then read the bar or the view model.
 */
#include "ExampleHost/Adapters/Regions/CellResources.h"
#include "ExampleHost/Adapters/Regions/RegionResources.h"
#include "ExampleHost/Adapters/Track/SongTracks.h"
#include "ZQApplication/Inspectors/Factories/InternalInspectorFactory.h"
#include "ZQApplication/Inspectors/Region/RegionParameterID.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

using namespace example;

// The returned copy shares its controller with the argument, so a caller can update an inspector
// and read from it in one expression.
Inspector updated(Inspector inspector) {
    inspector.controller->setNeedsUpdate();
    inspector.controller->update();
    return inspector;
}

struct InspectorFactory : testing::Test {
    MultiRegionManagerResources regions(RegionScope scope = RegionScope::selection) const {
        return regionResources(song, scope);
    }
    MultiClipManagerResources cells() const { return cellResources(song, CellScope::selection); }

    std::shared_ptr<SongDocument> song = std::make_shared<SongDocument>(std::make_shared<UndoHistory>());
    std::shared_ptr<InspectorHierarchyViewModel> bar = std::make_shared<InspectorHierarchyViewModel>();
    // Has to stay below bar, because members are initialized in the order of their declaration and
    // the factory takes bar here.
    InternalInspectorFactory factory{{.inspectorHierarchyViewModel = bar}};
};

TEST_F(InspectorFactory, EachKindHasItsIdentifierAndItsOwnersSections) {
    using ID = InspectorIdentifier;
    // The second column is the inspector's own identifier, the third the one its sections are
    // filed under. Take folders, takes and regions in cells have identifiers of their own but use
    // the region's sections.
    const std::vector<std::tuple<Inspector, ID, ID>> cases{
        {factory.trackInspector(SongTracks{song}.resources(), bar, nullptr), ID::track(), ID::track()},
        {factory.regionInspector(regions()).inspector, ID::region(), ID::region()},
        {factory.takeFolder(regions()), ID::takeFolder(), ID::region()},
        {factory.take(regions()), ID::take(), ID::region()},
        {factory.regionInCellInspector(regions()).inspector, ID::regionInCell(), ID::region()},
        {factory.regionDefaultValuesInspector(regions()), ID::regionDefaults(), ID::regionDefaults()},
        {factory.cellInspector(cells()).inspector, ID::cell(), ID::cell()},
        {factory.cellDefaultValuesInspector(cells()), ID::cellDefaults(), ID::cellDefaults()},
    };
    for (const auto& [inspector, identifier, owner] : cases) {
        EXPECT_TRUE(inspector.viewModel->inspectorIdentifier == identifier) << identifier.debugDescription();
        EXPECT_EQ(inspector.viewModel->sections, factory.sectionsRepository->sections(owner))
            << identifier.debugDescription();
    }
}

TEST_F(InspectorFactory, ATrackInspectorStartsDisabledAndLabelsTheBarItWasGiven) {
    song->selectTrack(song->song().idOf("Piano"));
    const auto ownBar = std::make_shared<InspectorHierarchyViewModel>();
    const Inspector track = factory.trackInspector(SongTracks{song}.resources(), ownBar, nullptr);
    // Updates are still disabled, so this update runs without writing a label to ownBar. The
    // comparison shows that the factory keeps the same controller it handed out.
    EXPECT_EQ(factory.trackInspectorInstance->controller, updated(track).controller);
    EXPECT_EQ(ownBar->label(), "");
    track.controller->enableUpdates();
    updated(track);
    EXPECT_EQ(ownBar->label(), "Piano");
    EXPECT_EQ(bar->label(), "");
}

TEST_F(InspectorFactory, OnlyARegionInACellHidesThePitchSource) {
    // Both inspectors show this one region, so a difference in visibility can come only from the
    // kind of inspector.
    song->selectRegion(song->song().idOf("Steps"));
    const auto showsPitchSource = [](const Inspector& inspector) {
        return updated(inspector)
            .viewModel->parameterListViewModel->parameter(RegionParameterID::pitchSource)
            ->isVisible();
    };
    EXPECT_TRUE(showsPitchSource(factory.regionInspector(regions()).inspector));
    EXPECT_FALSE(showsPitchSource(factory.regionInCellInspector(regions()).inspector));
    EXPECT_EQ(bar->label(), "Steps");
}

TEST_F(InspectorFactory, AnInteractorEndsWithItsInspectorThoughTheHostsCollectorLivesOn) {
    const auto resources = regions();
    std::weak_ptr<InspectorReplacementStateProvider> interactor;
    {
        // Leaving the block drops the inspector while resources lives on. A strong reference kept
        // on the host's side would stop the weak pointer from expiring.
        const ReplaceableInspector built = factory.regionInspector(resources);
        built.inspector.controller->enableUpdates();
        EXPECT_TRUE(built.replacementStateProvider->shouldReplaceInspector());
        interactor = built.replacementStateProvider;
    }
    EXPECT_TRUE(interactor.expired());
    // Sends a selection change through the host after the interactor has gone, which must not
    // reach the dead object.
    song->selectRegion(song->song().idOf("Keys"));
}

TEST_F(InspectorFactory, RestoringReachesInspectorsThatAreBuiltAlready) {
    const auto quantize = factory.take(regions()).viewModel->section(InspectorSectionID::region_Quantize);
    const auto stored = std::make_shared<InspectorSectionRepository>();
    // Stored under region because a take uses the region's sections; the collapsed state therefore
    // has to arrive in the section taken from the take inspector above.
    stored->section(quantize->id, InspectorIdentifier::region())->isExpanded = false;
    factory.restore(stored);
    EXPECT_FALSE(quantize->isExpanded());
    // With null there is no stored state, and the section goes back to expanded.
    factory.restore(nullptr);
    EXPECT_TRUE(quantize->isExpanded());
}

} // namespace
} // namespace zq::test
