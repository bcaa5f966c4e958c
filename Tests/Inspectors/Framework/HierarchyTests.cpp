/*
 * Drives the inspector hierarchy through the calls a host makes and checks which levels the bar
 * then lists and which one is shown. Show calls and the pin go in through `host`, level clicks and
 * the step up through `coordinator`, and the outcome is read from `container`, which `levels()`
 * turns into one line of text. Inspectors come from a fake provider that records the kinds it is
 * asked for. The update notification travels through the fixture's own center, so a test decides
 * when it arrives. The pin rules are also checked on the modifier alone, without the fixture.
 */
#include "Inspectors/Framework/FakeInspectors.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyController.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyFilterChain.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorPresentationControllerCallRecorder.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

using enum InspectorTag;

struct Groups final : ZQAutomationGroupManager {
    Int groupCount() const override { return count; }
    // Starts at zero, so no group level appears until a test raises it and has the hierarchy
    // updated.
    Int count = 0;
};

/// The objects as a host wires them.
struct Hierarchy : testing::Test {
    // The members below are built in their order of declaration, each from earlier ones, so that
    // order matters. Only the links that need finished objects are made here.
    Hierarchy() {
        chain->setup(provider, "grid", "regions");
        coordinator->hierarchyLevelController = host;
        coordinator->currentInspector = selector;
    }

    InspectorHierarchyViewModel& bar() const { return *container->hierarchyViewModel(); }

    /// The bar's levels, the shown one in brackets.
    std::string levels() const {
        std::string text;
        for (Int index = 0; const InspectorIdentifier& level : bar().levels())
            text +=
                (text.empty() ? "" : " ") + (index++ == bar().selectedLevel() ? "[" + level.name + "]" : level.name);
        // With an empty bar the selected level is -1 and there is no element to compare, so these
        // checks are skipped. Otherwise every call of `levels()` also verifies that the bar, the
        // container and the up button agree.
        if (const auto* shown = elementAt(bar().levels(), bar().selectedLevel())) {
            EXPECT_EQ(container->currentInspector().tag(), shown->tag);
            EXPECT_EQ(container->viewModel(), container->currentInspector().viewModel);
            EXPECT_EQ(bar().isUpButtonEnabled(), bar().selectedLevel() != 0);
        }
        return text;
    }

    NotificationCenter center;
    std::shared_ptr<InspectorContainerViewModel> container = std::make_shared<InspectorContainerViewModel>();
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    std::shared_ptr<FakeSelection> selection = std::make_shared<FakeSelection>();
    std::shared_ptr<Groups> groups = std::make_shared<Groups>();
    std::shared_ptr<InspectorHierarchyFilterChain> chain = std::make_shared<InspectorHierarchyFilterChain>();
    std::shared_ptr<InspectorSelector> selector = std::make_shared<InspectorSelector>(container, Inspectors(), chain);
    std::shared_ptr<InspectorHierarchyController> controller =
        std::make_shared<InspectorHierarchyController>(provider, selector, groups);
    std::shared_ptr<InspectorPresentationControllerCallRecorder> host =
        std::make_shared<InspectorPresentationControllerCallRecorder>(controller, selector);
    std::shared_ptr<InspectorUpdateCoordinator> coordinator =
        std::make_shared<InspectorUpdateCoordinator>("update", center);
};

// All cases run on one fixture, so each call starts from the levels the previous one left. That
// also shows that nothing of an earlier hierarchy lingers, for example no `cell` after the change
// from `showCellInspector` to `showSceneInspector`.
TEST_F(Hierarchy, EachShowCallHasItsLevels) {
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { host->showTrackInspector(false); }, "[track] regionDefaultValues"},
        {[&] { host->showTrackInspector(true); }, "[track] cellDefaultValues"},
        {[&] { host->showRegionInspector(false); }, "track [region] regionDefaultValues"},
        {[&] { host->showRegionInspector(true); }, "track cell [regionInCell]"},
        {[&] { host->showTakeFolderInspector(true); }, "track [takeFolder] take regionDefaultValues"},
        {[&] { host->showTakeFolderInspector(false); }, "track [takeFolder] regionDefaultValues"},
        {[&] { host->showAutomationEventInspector(true); }, "track cell regionInCell [automationEvent]"},
        {[&] { host->showTrackAutomationEventInspector(); }, "track [automationEvent]"},
        {[&] { host->showCellInspector(); }, "track [cell] cellDefaultValues"},
        {[&] { host->showSceneInspector(); }, "track [scene]"},
        {[&] { host->showPatternInspector(false); }, "track region [pattern] row step"},
        {[&] { host->showRowInspector(true); }, "track cell pattern [row] step"},
        {[&] { host->showStepInspector(false); }, "track region pattern row [step]"},
        {[&] { host->showMidiEventInspector(false); }, "track region [midiEvent]"},
        {[&] { host->showGlobalTrackEventInspector(); }, "[globalTrackEvent] track"},
        {[&] { host->showGroupInspector(); }, "[globalTrackEvent] track"},
        {[&] { host->showChordInspector(false); }, "track region [chord]"},
        {[&] { host->showGlobalChordRegionInspector(); }, "[chordGroup] track"},
        {[&] { host->showGlobalChordSingleHarmonyRegionInspector(); }, "[chordGroupSingleChord] track"},
    };
    for (const auto& [show, expected] : cases) {
        show();
        EXPECT_EQ(levels(), expected);
    }
}

// Shows by the provider's record which inspectors are reused. The second region call asks for
// nothing, the cell call asks only for its two new kinds, and `regionDefaultValues` is asked for
// again at the end because the cell hierarchy had dropped it.
TEST_F(Hierarchy, AnInspectorIsKeptOnlyWhileItsKindStays) {
    host->showRegionInspector(false);
    // A weak pointer, because a shared one would itself keep the controller alive and `expired()`
    // could not turn true.
    const std::weak_ptr first = container->currentInspector().controller;
    host->showRegionInspector(false);
    host->showCellInspector();
    EXPECT_TRUE(first.expired());
    host->showTrackInspector(false);
    EXPECT_EQ(provider->asked,
              (Tags{track, region, regionDefaultValues, cell, cellDefaultValues, regionDefaultValues}));
}

TEST_F(Hierarchy, OnlyTheShownInspectorIsEnabledAndItWaitsForTheNotification) {
    const Inspectors inspectors = fakeInspectors({track, region, regionDefaultValues});
    // Level 7 lies past the end of three levels and lands on the last one, index 2.
    selector->setInspectorHierarchy(inspectors, 7);
    EXPECT_EQ(levels(), "track region [regionDefaultValues]");
    selector->selectLevel(-3);
    selector->selectLevel(0);
    EXPECT_TRUE(controllerOf(inspectors[0]).isEnabled);
    EXPECT_FALSE(controllerOf(inspectors[1]).isEnabled || controllerOf(inspectors[2]).isEnabled);
    // The two selections together leave a single mark on the first inspector. A mark only requests
    // an update; the update itself comes with the notification.
    EXPECT_EQ(controllerOf(inspectors[0]).marks, 1);
    EXPECT_EQ(controllerOf(inspectors[0]).updates, 0);
    center.post("update");
    EXPECT_EQ(controllerOf(inspectors[0]).updates, 1);

    // The same kinds again: the inspectors that are shown stay.
    selector->setInspectorHierarchy(fakeInspectors({track, region, regionDefaultValues}), track);
    // The second mark went to the first inspector of the old list, so that one was kept and not
    // replaced by its new counterpart.
    EXPECT_EQ(controllerOf(inspectors[0]).marks, 2);

    coordinator.reset();
    // The mark from the previous step is still waiting, but with the coordinator gone nobody
    // answers the notification and the count stays at 1.
    center.post("update");
    EXPECT_EQ(controllerOf(inspectors[0]).updates, 1);
}

TEST_F(Hierarchy, NothingToShowIsHarmless) {
    center.post("update");
    coordinator->oneLevelUp();
    coordinator->selectHierarchy(2);
    EXPECT_EQ(levels(), "");
    EXPECT_EQ(bar().selectedLevel(), -1);

    // An empty hierarchy that is set explicitly is not the same as none at all: it yields one
    // `unknown` level, whereas the untouched bar above has no levels and a selection of -1.
    selector->setInspectorHierarchy({}, 3);
    EXPECT_EQ(levels(), "[unknown]");

    chain->inspectorRemovalFilter()->setItemCountProvider(selection);
    chain->inspectorRemovalFilter()->inspectorToRemove = chord;
    host->showTrackInspector(false);
    // The filter takes away the only inspector, which must end in the same `unknown` placeholder
    // with a null object as view model, not in an empty bar or a null pointer.
    selector->setInspectorHierarchy(fakeInspectors({chord}), chord);
    EXPECT_EQ(levels(), "[unknown]");
    EXPECT_TRUE(container->viewModel()->isNullObject());
}

TEST_F(Hierarchy, RegionReturnsAfterRegionDefaultsWithoutAShowCall) {
    // With this provider in place the region level gives way to the region defaults at first,
    // although the host asked for the region.
    chain->inspectorRegionHierarchyFilter()->setReplacementStateProvider(selection);
    host->showRegionInspector(false);
    EXPECT_EQ(levels(), "track [regionDefaultValues]");
    // The count has to change before the notification is posted, since the hierarchy is worked out
    // again without another call from the host. The region then returns and is selected again.
    selection->count = 1;
    chain->undoWasCalled();
    center.post("update");
    EXPECT_EQ(levels(), "track [region] regionDefaultValues");
}

// `modify` gets the hierarchy, the pinned kind, the kind that was asked for (`scene` in every
// case) and the flag. It returns the levels, perhaps with one added, and the kind to select.
TEST(HierarchyModifier, ThePinFindsItsKindARelativeOrADefaultsLevel) {
    struct Case {
        InspectorTag pinned;
        Tags hierarchy;
        bool isVantri;
        InspectorHierarchyModifier::InspectorHierarchySetup expected;
    };
    // The first case has no pin, so the requested `scene` wins. Otherwise the pinned kind itself
    // is taken if present, then a relative, such as `takeFolder` for `region` or `cell` for
    // `takeFolder`, and then a defaults level. If there is no defaults level one is added:
    // `{track, cell, regionInCell}` gets `cellDefaultValues` at index 2 because the flag is true,
    // and `{group, scene}` gets `regionDefaultValues` at index 1 because it is false.
    const std::vector<Case> cases{
        {unknown, {track, scene}, true, {{track, scene}, scene}},
        {track, {track, scene}, true, {{track, scene}, track}},
        {region,
         {track, takeFolder, regionDefaultValues},
         false,
         {{track, takeFolder, regionDefaultValues}, takeFolder}},
        {takeFolder, {track, cell, cellDefaultValues}, true, {{track, cell, cellDefaultValues}, cell}},
        {regionDefaultValues,
         {track, cell, cellDefaultValues},
         true,
         {{track, cell, cellDefaultValues}, cellDefaultValues}},
        {cell, {track, region, regionDefaultValues}, false, {{track, region, regionDefaultValues}, region}},
        {cellDefaultValues,
         {track, cell, regionInCell},
         true,
         {{track, cell, cellDefaultValues, regionInCell}, cellDefaultValues}},
        {midiEvent, {track, cell, cellDefaultValues}, true, {{track, cell, cellDefaultValues}, cellDefaultValues}},
        {step, {globalTrackEvent, track}, false, {{globalTrackEvent, track, regionDefaultValues}, regionDefaultValues}},
        {step, {group, scene}, false, {{group, regionDefaultValues, scene}, regionDefaultValues}},
        {step, {}, false, {{regionDefaultValues}, regionDefaultValues}},
    };
    for (const Case& next : cases) {
        const auto setup = InspectorHierarchyModifier().modify(next.hierarchy, next.pinned, scene, next.isVantri);
        EXPECT_EQ(setup.hierarchy, next.expected.hierarchy) << caseName(next.pinned);
        EXPECT_EQ(setup.inspectorToSelect, next.expected.inspectorToSelect) << caseName(next.pinned);
    }
}

TEST_F(Hierarchy, UnpinningReplaysTheLastShowCallButUpLeavesThePinSteering) {
    host->showRegionInspector(false);
    host->toggleInspectorPin();
    host->showTrackInspector(false);
    // Level 1 is the defaults level that the region pin falls back to, and choosing it leaves the
    // lock in place.
    coordinator->selectHierarchy(1);
    EXPECT_EQ(levels(), "track [regionDefaultValues]");
    EXPECT_TRUE(bar().isHierarchyLocked());
    host->toggleInspectorPin();
    EXPECT_EQ(levels(), "[track] regionDefaultValues");
    // The test has posted no notification, so this one update does not depend on it.
    EXPECT_EQ(controllerOf(container->currentInspector()).updates, 1);

    host->showRegionInspector(false);
    host->toggleInspectorPin();
    // Stepping up opens the lock in the bar but keeps `region` as the original pin. The track call
    // that follows therefore still lands on the region defaults.
    coordinator->oneLevelUp();
    EXPECT_FALSE(bar().isHierarchyLocked());
    host->showTrackInspector(false);
    EXPECT_EQ(levels(), "track [regionDefaultValues]");
    // The region defaults are on show, so the first call changes nothing. The second names
    // `region`, which is not on show, and so clears the pin.
    selector->unlockHierarchyUnlessShowing(regionDefaultValues);
    EXPECT_EQ(selector->originallyPinnedInspector(), region);
    selector->unlockHierarchyUnlessShowing(region);
    EXPECT_EQ(selector->originallyPinnedInspector(), unknown);
}

TEST_F(Hierarchy, AClickInAPinnedBarOpensTheClickedKind) {
    host->showTrackInspector(false);
    coordinator->selectHierarchy(1);
    host->toggleInspectorPin();
    host->showStepInspector(false);
    // The pinned defaults level is not part of the step hierarchy and was put in at index 2, which
    // moves `pattern` from index 2 to 3.
    EXPECT_EQ(levels(), "track region [regionDefaultValues] pattern row step");
    // The index counts the levels as the bar shows them, including the added one, so 3 means
    // `pattern`. Opening it drops both the added level and the pin.
    coordinator->selectHierarchy(3);
    EXPECT_EQ(levels(), "track region [pattern] row step");
    EXPECT_FALSE(bar().isHierarchyLocked());
    // An index past the end selects the last level, here `step` at index 4.
    coordinator->selectHierarchy(99);
    EXPECT_EQ(levels(), "track region pattern row [step]");
}

TEST_F(Hierarchy, TheGroupLevelComesAndGoesWithTheGroups) {
    host->showRegionInspector(false);
    groups->count = 2;
    controller->updateHierarchy();
    // The second update must not add a second group level.
    controller->updateHierarchy();
    EXPECT_EQ(levels(), "group track [region] regionDefaultValues");

    host->toggleInspectorPin();
    // A call for the group is shown in spite of the region pin and ends it, while the other levels
    // stay.
    host->showGroupInspector();
    EXPECT_EQ(levels(), "[group] track region regionDefaultValues");
    EXPECT_FALSE(bar().isHierarchyLocked());

    host->toggleInspectorPin();
    // Now the pinned kind itself disappears, so the selection moves to `track` and the lock opens.
    groups->count = 0;
    controller->updateHierarchy();
    EXPECT_EQ(levels(), "[track] region regionDefaultValues");
    EXPECT_FALSE(bar().isHierarchyLocked());
}

TEST_F(Hierarchy, TheHostMayShowOrTearDownFromInsideACall) {
    // The host calls back while the region call is still building its inspectors, so one hierarchy
    // change starts inside another.
    provider->onBuild = [&] { host->showSceneInspector(); };
    host->showRegionInspector(false);
    controllerOf(container->currentInspector()).onUpdate = [&] { host->showCellInspector(); };
    center.post("update");
    EXPECT_EQ(levels(), "track [cell] cellDefaultValues");

    // Releases the fixture's own pointers to the objects whose calls are still running. The step
    // call has to finish all the same, and `levels()` can still check it because it reads only
    // `container`.
    provider->onBuild = [&] {
        coordinator.reset();
        host.reset();
        controller.reset();
        selector.reset();
    };
    host->showStepInspector(false);
    EXPECT_EQ(levels(), "track region pattern row [step]");
}

} // namespace
} // namespace zq::test
