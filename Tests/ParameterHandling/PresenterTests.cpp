/*
 * Passes parameter snapshots to a presenter and checks the texts, units and notifications of the
 * view model it updates, along with what the host displays and speaks. Between beginUpdate() and
 * endUpdate() the presenter also measures the distance from the snapshot shown last before the
 * edit, and a mixed value shows that distance instead of its mark. Two tests use the numeric
 * transformer alone to pin down where the distance starts and how its sign is written.
 */
#include "Support/ParameterStack.h"
#include "ZQApplication/ParameterHandling/ParameterPresenter.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using enum NumericFormatterType;

struct PercentFormatter final : NullObjectMidiEventFormatter {
    std::string stringForObject(Event event) const override { return stringWithoutUnitForObject(event) + "%"; }
    std::string stringWithoutUnitForObject(Event event) const override { return std::to_string(event.value); }
    // Gives "3" for a rise of three, without a sign, so the plus in an expected "+3" comes from
    // the code under test.
    std::string stringForDiff(Diff diff) const override { return std::to_string(diff.value); }
    std::string unitForObject(Event) const override { return "%"; }
};

/// Whatever happens, the value has moved back by two beats.
struct TwoBeatsBack final : SegmentedValueDifferenceCalculator {
    SegmentedValue calculateDifference(const SegmentedValue&, const SegmentedValue&) const override {
        // Negating the whole value keeps the minus even though bars is zero, which the clock test
        // reads as "-000 02 0 000".
        return SegmentedValue(0, 2, 0, 0, 0).negated();
    }
};

struct PresenterTest : testing::Test {
    // The presenter already holds the list when this fills it, so it has to look parameters up at
    // the time of an update.
    PresenterTest() { list->parameters = {{0, parameter}}; }

    // Most snapshots here name no id; their default leads to the parameter listed under 0.
    std::string show(ParameterData data) {
        presenter.didUpdateParameters({std::move(data)});
        return parameter->stringValue();
    }

    std::string clockTexts() const {
        const ClockStringRepresentation texts = parameter->clockValue().stringRepresentation();
        return texts.bars + " " + texts.beats + " " + texts.divisions + " " + texts.ticks;
    }

    // host, parameter and list must stay declared above the presenter, whose initializer uses host
    // and list.
    std::shared_ptr<HostLog> host = std::make_shared<HostLog>();
    std::shared_ptr<ParameterViewModel> parameter = std::make_shared<ParameterViewModel>(0);
    std::shared_ptr<ParameterListViewModel> list = std::make_shared<ParameterListViewModel>();
    ParameterPresenter presenter{list, std::make_shared<PercentFormatter>(), host, std::make_shared<TwoBeatsBack>(),
                                 host};
};

TEST_F(PresenterTest, FormatsNumbers) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while an index is cut, 3.9
    // to 3. A negative value that rounds to zero keeps its minus, but -0.0 has none. The type
    // without zero hides an exact 0 only, so 0.004 still gives "0.00". Rows that leave the unit
    // out expect an empty label.
    const struct {
        NumericFormatterType type;
        Number value;
        std::string text;
        std::string unit;
    } cases[] = {
        {none, 12345, "12345"},
        {none, 0.1f, "0.1"},
        {none, 3.0, "3"},
        {dB, -6, "-6.0", "dB"},
        {oneDecimal, -0.04, "-0.0"},
        {oneDecimal, -0.0, "0.0"},
        {cent, 7, "7.0", "ct"},
        {percentage, 2.5, "2", "%"},
        {milliseconds, 3.5, "4"},
        {twoDecimalsNoZero, 0, ""},
        {twoDecimalsNoZero, 0.004, "0.00"},
        {fourDecimals, 0.5, "0.5000"},
        {custom, 1, "custom"},
        {note, 0, "C-2"},
        {NumericFormatterType::index, 3.9, "3"},
        {twoDecimals, 99.0, "—"},
    };
    for (const auto& [type, value, text, unit] : cases) {
        // The replacement is keyed by the integer 99 and also matches the 99.0 of the last row,
        // ahead of its two-decimal format.
        EXPECT_EQ(
            show(NumericParameterData{
                .value = value, .formatterType = type, .replacementValues = {{{99, "—"}}}, .formattedValue = "custom"}),
            text);
        EXPECT_EQ(parameter->unit.label, unit) << text;
    }
    // The note row set this text and the two rows after it did not replace it, so the check
    // depends on the order of the table.
    EXPECT_EQ(parameter->accessibilityValue(), "C -2");
    // With customOnly the formatted value wins even over the mixed mark.
    EXPECT_EQ(show(NumericParameterData{.hasMixedValue = true, .formatterType = customOnly, .formattedValue = "own"}),
              "own");

    // Minus one takes the singular as well.
    show(NumericParameterData{.value = -1.0, .unit = ParameterUnit::steps()});
    EXPECT_EQ(parameter->unit.label, "step");
}

TEST_F(PresenterTest, AnnouncesNothingForAnUnchangedSnapshot) {
    const SharedMenuItems menu({ParameterMenuItem::Item{0, "A"}});
    const ParameterData snapshots[] = {
        NumericParameterData{.value = 2},
        NumericParameterData{.value = 60, .formatterType = note},
        StringParameterData{.value = "a"},
        BoolParameterData{},
        ClockParameterData{},
        MidiParameterData{},
        ActionParameterData{.label = "Do"},
        SelectableParameterData{.hasMixedValue = true, .menuItems = menu},
        ArrayParameterData{.elements = {BoolParameterData{.id = 5}}},
    };
    for (const ParameterData& data : snapshots) {
        show(data);
        // Subscribed after the first show, so only the repeat can trigger it. For the mixed menu
        // this also means that adding the mark again must not count as a change.
        const Subscription observer = parameter->observe([&] { ADD_FAILURE() << "kind " << data.record.index(); });
        show(data);
    }
    // The array was the last snapshot, and its element can be reached under its own id, 5.
    EXPECT_EQ(parameter->element(5)->stringValue(), "false");
}

TEST_F(PresenterTest, AnnouncesAUnitThatChangesUnderTheSameText) {
    // Both snapshots show the mixed mark, so comparing texts alone would miss the new unit.
    show(NumericParameterData{.hasMixedValue = true, .unit = ParameterUnit::ticks()});
    int changes = 0;
    const Subscription observer = parameter->observe([&] { ++changes; });
    show(NumericParameterData{.hasMixedValue = true, .unit = ParameterUnit::milliseconds()});
    EXPECT_EQ(changes, 1);
}

TEST_F(PresenterTest, AMixedMenuSelectsAnUnlistedMark) {
    show(SelectableParameterData{.hasMixedValue = true,
                                 .menuItems = SharedMenuItems({ParameterMenuItem::Item{0, "A"}})});
    // The mark is put in front of the listed items in the presented menu.
    EXPECT_EQ(menuLabels(*parameter->menuItems()), (Texts{"[*]", "A"}));
    EXPECT_EQ(parameter->labelsOfSelectedMenuItem().accessibilityIdentifier, "mixedValue");
}

TEST_F(PresenterTest, AMixedClockShowsItsDistanceOnlyDuringTheEdit) {
    const ClockParameterData position{.value = {-2, 2, 1, 7, 0}};
    show(position);
    // Bars are padded to three digits, beats to two and ticks to three. The fifth segment does not
    // appear.
    EXPECT_EQ(clockTexts(), "-002 02 1 007");

    ClockParameterData mixed = position;
    mixed.hasMixedValue = true;
    show(mixed);
    EXPECT_EQ(clockTexts(), "* * * *");

    Texts spoken;
    const Subscription sink = replaceAnnouncementSink([&](const std::string& text) { spoken.push_back(text); });
    presenter.beginUpdate(0);
    // The second, identical snapshot is displayed again but not spoken again.
    show(mixed);
    show(mixed);
    EXPECT_EQ(clockTexts(), "-000 02 0 000");
    // The distance lives in the texts only; the clock value itself stays at the position.
    EXPECT_EQ(parameter->clockValue(), position.value);
    // Ending the edit restores the mark without a new snapshot.
    presenter.endUpdate();
    EXPECT_EQ(clockTexts(), "* * * *");
    EXPECT_EQ(host->display, (Texts{"#0 bar -2", "#0 bar -2", "end"}));
    EXPECT_EQ(spoken, Texts{"Bar 0, Beat 2, Division 0, Tick 0"});
    EXPECT_EQ(ClockParameterDataTransformer::stringRepresentation({1, 0, 0, 0, 0}, true).bars, "+001");
}

TEST_F(PresenterTest, MidiValuesGoThroughTheHostsFormatter) {
    EXPECT_EQ(show(MidiParameterData{.value = {0, 50}}), "50%");
    presenter.beginUpdate(0);
    // With separateUnit the percent sign moves from the text to the unit label.
    EXPECT_EQ(show(MidiParameterData{.separateUnit = true, .value = {0, 48}}), "48");
    EXPECT_EQ(parameter->unit.label, "%");
    // 53 is measured from the 50 shown before the edit, giving +3; measured from the 48 just
    // before, it would be +5.
    EXPECT_EQ(show(MidiParameterData{.hasMixedValue = true, .value = {0, 53}}), "+3");
    EXPECT_EQ(host->display, (Texts{"48 -2", "+3 +3"}));
    EXPECT_EQ(host->spoken, (Texts{"48", "+3"}));
}

TEST(NumericParameterDataTransformer, MeasuresTheChangeFromTheValueOfTheLastReference) {
    const auto host = std::make_shared<HostLog>();
    NumericParameterDataTransformer transformer(host, host);
    ParameterViewModel parameter(1);
    transformer.setReferenceParameter(NumericParameterData{.id = 1, .value = 10});
    // A reference written directly keeps the starting value of the one that was set.
    transformer.referenceParameter = NumericParameterData{.id = 1, .value = 20};
    // 12 - 10 gives +2; measured from the directly written 20 it would be -8.
    transformer.apply(NumericParameterData{.id = 1, .value = 12}, parameter);
    // Clearing the reference leaves the starting value in place.
    transformer.referenceParameter.reset();
    EXPECT_EQ(transformer.originalParameterValue, Number(10));
    EXPECT_EQ(host->display, Texts{"12 +2"});
}

TEST(NumericParameterDataTransformer, AChangeThatRoundsToZeroKeepsItsMinusAndNoChangeHasNone) {
    const auto host = std::make_shared<HostLog>();
    NumericParameterDataTransformer transformer(host, host);
    ParameterViewModel parameter(1);
    // 9.96 is displayed as 10.0, yet its distance of -0.04 rounds to -0.0 and so still shows the
    // direction. The second pass sets the reference again and has no distance, hence no minus.
    for (const double value : {9.96, 10.0}) {
        transformer.setReferenceParameter(NumericParameterData{.id = 1, .value = 10, .formatterType = oneDecimal});
        transformer.apply(NumericParameterData{.id = 1, .value = value, .formatterType = oneDecimal}, parameter);
    }
    transformer.setReferenceParameter(NumericParameterData{.id = 1, .value = 0.0, .formatterType = oneDecimal});
    // -0.0 equals 0.0, so this is no change, and neither the value nor the distance shows a minus.
    transformer.apply(NumericParameterData{.id = 1, .value = -0.0, .formatterType = oneDecimal}, parameter);
    EXPECT_EQ(host->display, (Texts{"10.0 -0.0", "10.0 0.0", "0.0 0.0"}));
}

TEST_F(PresenterTest, ARefreshedMenuLeavesTheOtherSnapshotsInPlace) {
    show(NumericParameterData{.hasMixedValue = true, .value = INT64_MIN});
    // This menu belongs to another id. The snapshot of parameter 0 must survive it as the starting
    // point of the edit.
    presenter.didUpdateMenu(SelectableParameterData{.id = 1});
    presenter.beginUpdate(0);
    // 5 - INT64_MIN does not fit into 64 bits, so the distance stops at INT64_MAX instead of
    // wrapping round.
    EXPECT_EQ(show(NumericParameterData{.hasMixedValue = true, .value = 5}), "+" + std::to_string(INT64_MAX));
}

} // namespace
} // namespace zq::test
