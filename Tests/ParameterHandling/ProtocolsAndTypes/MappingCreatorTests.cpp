/*
 * Maps members of a small host object to parameters through a mapping creator, then checks both
 * directions: what the view models show after a store update, and what requests to the store do to
 * the object. The creator combines three sources: the object, a state provider asked by state id,
 * and options whose closures take precedence over the provider. The converter makes clock and
 * length arithmetic traceable by letting the position show up in its results.
 */
#include "Support/ParameterStack.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

enum class ID { first, second };

// Has to name the last enumerator; extend it together with ID.
constexpr ID lastCase(ID) {
    return ID::second;
}

struct Manager {
    std::int8_t transpose() const { return 3; }
    // Takes a wider type than transpose() returns, so a test can tell which of the two limits a
    // step.
    void changeTransposeBy(std::int16_t step) { steps.push_back(step); }
    // Only records the distance. start and length stay as they are, so later steps in a test still
    // begin from the same values.
    void move(WSignedLength distance) { steps.push_back(distance.subticks); }

    bool muted = false;
    WClock start{9};
    WLength length{WSignedLength(4)};
    std::vector<Int> steps;
};

/// State 1 is mixed and disabled.
struct States {
    using ParameterID = int;
    bool mixedState(int id) const { return id == 1; }
    bool enabledState(int id) const { return id != 1; }
};

/// One subtick is a bar, and a length grows by its position for each step, which shows where it was measured.
struct TellingConverter final : ClockAndLengthConverter {
    WClock clock(WClockParts parts) const override { return {parts.bars}; }
    // Adds the position, so a length of 6 bars stays 6 only if it is measured at 0; at 9 it would
    // become 15.
    WSignedLength signedLength(WLengthParts parts, WClock at) const override {
        return WSignedLength(parts.bars + at.subticks);
    }
    WClockParts clockParts(WClock clock) const override { return {saturate<int>(clock.subticks)}; }
    // Shows the position in the same way: a length of 4 measured at 9 would read 13.
    WLengthParts lengthParts(WLength length, WClock at) const override {
        return {saturate<int>(length.subticks + at.subticks)};
    }
    WClock clock(WClock changing, ClockAndLengthSegment, Int steps) const override {
        return changing + WSignedLength(steps);
    }
    // Each step adds the position once: 4 with two steps at 9 becomes 4 + 2 * 9 = 22.
    WLength length(WClock at, WLength changing, ClockAndLengthSegment, Int steps) const override {
        return WLength(WSignedLength(changing.subticks + steps * at.subticks));
    }
};

struct MappingCreatorTest : testing::Test {
    // Updates the store first, so the view model reflects the mapping and the object as they are
    // now.
    const ParameterViewModel& shown(ID id) {
        store->update();
        return *components.viewModel()->parameter(id);
    }

    using Creator = ParameterMappingCreator<std::shared_ptr<Manager>, States, ID>;
    // The store and manager must stay declared first, because map and components are initialized
    // from them.
    std::shared_ptr<DefaultParameterStore> store = std::make_shared<DefaultParameterStore>();
    std::shared_ptr<Manager> manager = std::make_shared<Manager>();
    Creator map{*store, manager, States()};
    ParameterComponentsBuilder components = ParameterComponentsBuilder().build<ID>(store);
};

TEST_F(MappingCreatorTest, StateComesFromTheClosureOrElseTheProvider) {
    const auto mixedAndEnabled = [&](const Creator& creator, const Creator::BoolOptions& options) {
        // Mapping the same id again replaces the earlier mapping, which lets one test try several
        // options. The null setter makes the parameter read-only.
        creator.mapBool(ID::first, &Manager::muted, nullptr, options);
        return std::pair(shown(ID::first).hasMixedValue(), shown(ID::first).isEnabled());
    };
    EXPECT_EQ(mixedAndEnabled(map, {.stateID = 1}), std::pair(true, false));
    // The closure overrides only its own half of the state; the other half still comes from the
    // provider.
    EXPECT_EQ(mixedAndEnabled(map, {.stateID = 1, .hasMixedValue = answerFalse}), std::pair(false, false));
    EXPECT_EQ(mixedAndEnabled(map, {.stateID = 1, .isEnabled = answerTrue}), std::pair(true, true));
    // Without a state id the provider is not asked, and the defaults are not mixed and enabled.
    EXPECT_EQ(mixedAndEnabled(map, {}), std::pair(false, true));
    // A creator built without a provider gives the same defaults, even for state 1.
    EXPECT_EQ(mixedAndEnabled({*store, manager}, {.stateID = 1}), std::pair(false, true));
}

TEST_F(MappingCreatorTest, ClampsAStepToTheHostsWidthAndIgnoresWhatIsNotMapped) {
    map.mapNumericParameter(ID::first, &Manager::transpose, nullptr, &Manager::changeTransposeBy);
    // -40000 lies below the 16-bit range and arrives as -32768.
    store->changeParameter(NumericParameterChangeRequest{ID::first, -40000});
    // No setter is mapped and the parameter is not a text, so both sets are ignored and the value
    // stays 3.
    store->setParameter(NumericParameterChangeRequest{ID::first, 7});
    store->setParameter(StringParameterChangeRequest{ID::first, "7"});
    EXPECT_EQ(manager->steps, std::vector<Int>{INT16_MIN});
    EXPECT_EQ(shown(ID::first).stringValue(), "3");
}

TEST_F(MappingCreatorTest, EachMapperOfAPlainValueHasItsOwnCopy) {
    // The manager is passed by value here, not as a shared pointer, so a set through one mapper
    // changes that mapper's copy and is not seen by the other.
    const ParameterMappingCreator<Manager, MixedAndDisabledStateProviderNullObject, ID> byValue(*store, Manager());
    byValue.mapBool(ID::first, &Manager::muted, &Manager::muted);
    byValue.mapBool(ID::second, &Manager::muted, &Manager::muted);
    store->setParameter(BoolParameterChangeRequest{ID::first, true});
    EXPECT_TRUE(shown(ID::first).boolValue());
    EXPECT_FALSE(shown(ID::second).boolValue());
}

TEST_F(MappingCreatorTest, OnlyStepsOfALengthAreMeasuredFromItsStart) {
    const auto converter = std::make_shared<TellingConverter>();
    map.mapClockParameter(ID::first, &Manager::start, &Manager::start, &Manager::move, converter, {.stateID = 0});
    map.mapLengthParameter(ID::second, &Manager::length, &Manager::length, &Manager::start, &Manager::move, converter,
                           {.stateID = 1});
    EXPECT_EQ(shown(ID::first).clockValue().bars(), 9);
    // The value 4 shows that the length was measured at 0; at its start of 9 it would read 13.
    EXPECT_EQ(shown(ID::second).clockValue().bars(), 4);
    EXPECT_FALSE(shown(ID::second).isEnabled());

    // A step of zero is not filtered out and reaches move() as a distance of 0.
    store->changeParameter(ClockParameterChangeRequest{ID::first, {0, 0}});
    store->changeParameter(ClockParameterChangeRequest{ID::first, {0, -2}});
    store->changeParameter(ClockParameterChangeRequest{ID::second, {0, 2}});
    // For the length, two steps at the start of 9 lead from 4 to 22, and move() receives the
    // difference, 18.
    EXPECT_EQ(manager->steps, (std::vector<Int>{0, -2, 18}));

    // A set is measured at 0 like the display, so 6 bars arrive as 6 and not as 15.
    store->setParameter(ClockParameterSetRequest{ID::second, SegmentedValue("6 0")});
    store->setParameter(ClockParameterSetRequest{ID::first, SegmentedValue("2 1")});
    EXPECT_EQ(manager->length.subticks, 6);
    EXPECT_EQ(manager->start.subticks, 2);
}

} // namespace
} // namespace zq::test
