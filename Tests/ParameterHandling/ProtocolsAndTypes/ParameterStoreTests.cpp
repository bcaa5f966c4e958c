/*
 * Change requests are sent to a DefaultParameterStore, and its delegate records what comes back.
 * The fixture registers a switch under id 1 whose setter first runs the onSet hook; tests replace
 * that hook to call into the store while a set is still running. The tests then compare the number
 * of sets with the number and size of the deliveries.
 */
#include "Support/AssertionRecorder.h"
#include "Support/ParameterStack.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MidiParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ScalarParameterMappers.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectionParameterMapper.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

struct Deliveries final : ParameterStoreDelegate {
    void didUpdateParameters(std::vector<ParameterData> parameters) override { sizes.push_back(parameters.size()); }
    // One entry per delivery, holding how many parameters it carried.
    std::vector<std::size_t> sizes;
};

struct ParameterStoreTest : testing::Test {
    ParameterStoreTest() {
        store->setDelegate(deliveries);
        addSwitch();
        store->update();
        // The first update has used up what was due and its delivery is forgotten, so each test
        // starts from zero with nothing pending.
        deliveries->sizes.clear();
    }

    void addSwitch() {
        // The token belongs to the closure and is touched after onSet. If the store let go of a
        // mapper while its setter runs, this would write to freed memory.
        const auto set = [this, token = std::make_shared<int>()](bool) {
            onSet();
            ++*token;
            ++sets;
        };
        store->add(std::make_shared<BoolParameterMapper>(
            1, BoolParameterMappingFunctions{.getValue = answerTrue, .setValue = set}));
    }

    // Calling through the bare pointer adds no owner, so a hook that resets the store really drops
    // the fixture's share in mid-call.
    void flip(Int id = 1) { store.get()->setParameter(BoolParameterChangeRequest{id, true}); }
    std::size_t updates() const { return deliveries->sizes.size(); }

    std::shared_ptr<DefaultParameterStore> store = std::make_shared<DefaultParameterStore>();
    std::shared_ptr<Deliveries> deliveries = std::make_shared<Deliveries>();
    std::function<void()> onSet = [] {};
    int sets = 0;
};

TEST_F(ParameterStoreTest, UpdatesAfterARequestOnlyWhenOneIsDue) {
    flip();
    EXPECT_EQ(updates(), 0);
    store->setNeedsUpdate();
    flip();
    EXPECT_EQ(updates(), 1);

    // The one-time exemption is used up only by a request that sets something. The unknown id 99
    // and a number sent to a switch leave it in place; the next flip spends it, and the one after
    // that updates.
    store->autoUpdate = store->ignoreAutoUpdateOnce = true;
    flip(99);
    store->setParameter(NumericParameterChangeRequest{1, 5});
    EXPECT_TRUE(store->ignoreAutoUpdateOnce);
    flip();
    EXPECT_EQ(updates(), 1);
    flip();
    EXPECT_EQ(updates(), 2);
    EXPECT_EQ(sets, 4);
}

TEST_F(ParameterStoreTest, AnUpdateDuringASetWaitsForItsEnd) {
    onSet = [&] {
        store->update();
        // The requested update is held back while the setter runs and is delivered once after it.
        EXPECT_EQ(updates(), 0);
    };
    flip();
    EXPECT_EQ(updates(), 1);
}

TEST_F(ParameterStoreTest, WhileDisabledItDeliversOnlyMenus) {
    const SelectionParameterMappingFunctions<bool> menu{
        .getValue = answerTrue, .selectableItemsQuery = [] { return std::vector<SelectableElement>(); }};
    store->add(std::make_shared<SelectionParameterMapper<bool>>(2, menu));
    store->disableUpdates();
    store->setNeedsUpdate();
    store->update();
    // Parameter 1 has no menu, so only the call for 2 delivers, with that single parameter. The
    // full update is still due after enabling, because enabling alone sends nothing.
    store->updateMenu(1);
    store->updateMenu(2);
    store->enableUpdates();
    EXPECT_THAT(deliveries->sizes, testing::ElementsAre(1));
    EXPECT_TRUE(store->needsUpdate());
}

TEST_F(ParameterStoreTest, ANestedSetIsReportedAndApplied) {
    AssertionRecorder assertions;
    // The flag lets only the first run flip again, otherwise the hook would call itself without
    // end. The nested set is reported once, and both sets count.
    onSet = [&, isFirst = true]() mutable {
        if (std::exchange(isFirst, false))
            flip();
    };
    flip();
    EXPECT_EQ(assertions.messages.size(), 1);
    EXPECT_EQ(sets, 2);
}

TEST_F(ParameterStoreTest, SurvivesASetThatReplacesTheMapperAndDropsTheStore) {
    store->autoUpdate = true;
    // The hook replaces the running mapper under the same id and then drops the store. The
    // delivery must still arrive, and its size of 1 shows that the new switch took the old one's
    // place.
    onSet = [&] {
        addSwitch();
        store.reset();
    };
    flip();
    EXPECT_THAT(deliveries->sizes, testing::ElementsAre(1));
}

TEST_F(ParameterStoreTest, TextsAndTruncatedStepsReachAMidiMapper) {
    Texts log;
    const MidiParameterMappingFunctions functions{
        .setValueFromString = [&](const std::string& text) { log.push_back(text); },
        .relativeChange = [&](Int step) { log.push_back(std::to_string(step)); },
    };
    store->add(std::make_shared<MidiParameterMapper>(2, functions, false));
    store->setParameter(StringParameterChangeRequest{2, "loud"});
    // Steps are cut towards zero: 2.9 gives 2 and -2.9 gives -2. 0.5 becomes 0 and NaN has no
    // step, so neither reaches the mapper.
    for (const double step : {2.9, -2.9, 0.5, std::nan("")})
        store->changeParameter(NumericParameterChangeRequest{2, step});
    EXPECT_EQ(log, (Texts{"loud", "2", "-2"}));
}

} // namespace
} // namespace zq::test
