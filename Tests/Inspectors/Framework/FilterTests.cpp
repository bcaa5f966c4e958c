/*
 * Passes hierarchies of tags through the filter chain and checks both the filtered list and the
 * tag to select. A shared FakeSelection answers the filters, and its count decides between
 * replacing, removing and keeping. The remaining tests are about when the chain wants to run
 * again: a filter looks at its provider when its notification comes and compares the answer with
 * the one it had at the last run.
 */
#include "Inspectors/Framework/FakeInspectors.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyFilterChain.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

using enum InspectorTag;

// hierarchy and select go in; filtered and selected must come out.
struct FilterCase {
    Tags hierarchy;
    InspectorTag select;
    Tags filtered;
    InspectorTag selected;
};

struct HierarchyFilters : testing::Test {
    HierarchyFilters() { chain.setup(provider, "grid", "regions"); }

    void check(const std::vector<FilterCase>& cases) {
        for (const FilterCase& next : cases) {
            SCOPED_TRACE(testing::PrintToString(next.hierarchy) + " selecting " + std::string(caseName(next.select)));
            const auto result = chain.filter(fakeInspectors(next.hierarchy), next.select);
            EXPECT_EQ(tagsOf(result.inspectors), next.filtered);
            EXPECT_EQ(result.inspectorToSelect, next.selected);
        }
    }

    // The count is set before posting because the filters read it when the message comes, not in
    // wantsUpdate(). The post goes to the default center, where the chain listens.
    bool wantsUpdateAfter(Int count, const char* notification) {
        selection->count = count;
        NotificationCenter::defaultCenter().post(notification);
        return chain.wantsUpdate();
    }

    // The result is of no interest; running the chain settles a pending wish for an update.
    void run() { chain.filter(fakeInspectors({track}), track); }

    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    std::shared_ptr<FakeSelection> selection = std::make_shared<FakeSelection>();
    InspectorHierarchyFilterChain chain;
};

TEST_F(HierarchyFilters, DefaultsStandInWhileNothingIsSelected) {
    chain.inspectorRegionHierarchyFilter()->setReplacementStateProvider(selection);
    chain.inspectorRegionInCellHierarchyFilter()->setReplacementStateProvider(selection);
    // With a count of 0, region gives way to its defaults. Defaults already in the list are used;
    // otherwise the provider builds them in the region's place, as in the third case. The
    // selection follows a replaced region but stays on track or midiEvent.
    check({
        {{track, region, regionDefaultValues}, region, {track, regionDefaultValues}, regionDefaultValues},
        {{track, region, regionDefaultValues}, track, {track, regionDefaultValues}, track},
        {{track, region, midiEvent}, midiEvent, {track, regionDefaultValues, midiEvent}, midiEvent},
        {{track, cell, regionInCell}, regionInCell, {track, cell, cellDefaultValues}, cell},
        {{track, scene}, scene, {track, scene}, scene},
    });
    // Only the third and fourth cases lacked the defaults, so the provider was asked twice.
    EXPECT_EQ(provider->asked, (Tags{regionDefaultValues, cellDefaultValues}));

    chain.inspectorCellHierarchyFilter()->setReplacementStateProvider(selection);
    check({
        {{track, cell, cellDefaultValues}, cell, {track, cellDefaultValues}, cellDefaultValues},
        {{track, cell, regionInCell}, regionInCell, {track, cellDefaultValues}, cell},
    });

    // With something selected, region and its defaults both stay in the list.
    selection->count = 1;
    check({{{track, region, regionDefaultValues}, region, {track, region, regionDefaultValues}, region}});
}

TEST_F(HierarchyFilters, AReplacementWantsAnUpdateOnlyWhenItsAnswerFlips) {
    EXPECT_TRUE(chain.wantsUpdate());
    run();
    EXPECT_FALSE(chain.wantsUpdate());
    selection->count = 1;
    chain.inspectorRegionInCellHierarchyFilter()->setReplacementStateProvider(selection);
    EXPECT_TRUE(chain.wantsUpdate());
    run();

    // Going from 1 to 2 changes the count but not the answer.
    EXPECT_FALSE(wantsUpdateAfter(2, "regions"));
    // The count is 0 now, but this filter does not listen for grid. Undo makes it look without a
    // message.
    EXPECT_FALSE(wantsUpdateAfter(0, "grid"));
    chain.undoWasCalled();
    EXPECT_TRUE(chain.wantsUpdate());
    // This is again the answer of the last run, so the wish is withdrawn without a run.
    EXPECT_FALSE(wantsUpdateAfter(1, "regions"));
    EXPECT_TRUE(wantsUpdateAfter(0, "regions"));

    // The chain does not keep the state provider alive. Once it is gone nothing is replaced, and
    // undo finds nothing to ask.
    selection.reset();
    chain.undoWasCalled();
    EXPECT_FALSE(chain.wantsUpdate());
    check({{{track, cell, regionInCell}, regionInCell, {track, cell, regionInCell}, regionInCell}});
}

TEST_F(HierarchyFilters, TheChordLevelGoesWithoutItemsAndIsForcedWithThem) {
    InspectorRemovalFilter& removal = *chain.inspectorRemovalFilter();
    removal.setItemCountProvider(selection);
    removal.inspectorToRemove = chord;
    // When a selected chord is removed, the selection goes to the last inspector left, which is
    // region in the fourth case. With none left, the tag stays as it was.
    check({
        {{track, region, chord}, chord, {track, region}, region},
        {{track, region, chord}, track, {track, region}, track},
        {{chord, track}, chord, {track}, track},
        {{chord, track, region}, region, {track, region}, region},
        {{chord}, chord, {}, chord},
        {{track}, region, {track}, region},
    });
    // With items the chord stays and takes the selection, although track was asked for.
    selection->count = 2;
    check({{{track, region, chord}, track, {track, region, chord}, chord}});
}

TEST_F(HierarchyFilters, RemovalWantsAnUpdateWhenTheCountCrossesZero) {
    run();
    InspectorRemovalFilter& removal = *chain.inspectorRemovalFilter();
    removal.setItemCountProvider(selection);
    removal.notificationToListenFor("chords");
    // A count of 5 is no news to a filter that has not removed anything yet, but the 0 after it
    // is.
    EXPECT_FALSE(wantsUpdateAfter(5, "chords"));
    EXPECT_TRUE(wantsUpdateAfter(0, "chords"));
    run();
    // After the run at 0, a count of 4 brings the level back; after the run at 4, a count of 6
    // changes nothing.
    EXPECT_TRUE(wantsUpdateAfter(4, "chords"));
    run();
    EXPECT_FALSE(wantsUpdateAfter(6, "chords"));
    // Undo does not make this filter read its count, unlike the replacement filters.
    selection->count = 0;
    chain.undoWasCalled();
    EXPECT_FALSE(chain.wantsUpdate());
}

TEST_F(HierarchyFilters, ObserversDoNotPileUpAndEndWithTheirFilter) {
    const auto before = Subscription::liveCount();
    {
        InspectorHierarchyFilterChain other;
        other.setup(provider, "grid", "regions");
        other.inspectorRemovalFilter()->notificationToListenFor("chords");
        // Registering for the same name again has to replace the first subscription, so the number
        // stays the same.
        const auto registered = Subscription::liveCount();
        other.inspectorRemovalFilter()->notificationToListenFor("chords");
        EXPECT_EQ(Subscription::liveCount(), registered);
    }
    EXPECT_EQ(Subscription::liveCount(), before);
}

} // namespace
} // namespace zq::test
