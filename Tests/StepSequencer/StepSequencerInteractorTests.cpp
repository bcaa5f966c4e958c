/*
 * Runs the randomization and pitch interactors against the example host, mostly through a wired
 * parameter store and once through a real view. The fixture's interactor() picks the host's
 * settings for an edit mode and keeps them in state, where tests read what was really stored. The
 * host's change signal is counted in reports. Since each call of interactor() or wired() points
 * state at another mode's settings, assertions on it concern the mode asked for last.
 */
#include "ExampleHost/Adapters/StepSequencer/Sequencer.h"
#include "ExampleHost/Adapters/StepSequencer/SequencerLibrary.h"
#include "ExampleHost/Adapters/VelocityFormatter.h"
#include "Support/ParameterStack.h"
#include "Support/Widgets.h"
#include "Support/WiredStore.h"
#include "ZQApplication/StepSequencer/StepSequencerPitchConfigInteractor.h"
#include "ZQApplication/StepSequencer/StepSequencerRandomizationInteractor.h"
#include "ZQApplication/StepSequencer/Views/StepSequencerPitchConfigView.h"

#include <QLabel>
#include <gmock/gmock.h>

namespace zq::test {
namespace {

using enum StepSequencerRandomizationParameterID;
using Context = ZQStepSequencerRandomizationContext;
using testing::ElementsAre;

struct StepSequencer : testing::Test {
    // The constructor body runs after the member initializers, so the host already exists when the
    // library is installed.
    StepSequencer() { example::installSequencerLibrary(); }

    // Also replaces state, so a test that needs the settings of an earlier mode must save them
    // before calling this again.
    auto interactor(ZQStepSequencerEditMode editMode, Context context = Context::pattern) {
        state = host->settings(editMode);
        return std::make_shared<StepSequencerRandomizationInteractor>(host, state, context,
                                                                      std::make_shared<example::VelocityFormatter>());
    }
    auto wired(ZQStepSequencerEditMode editMode, Context context = Context::pattern) {
        return WiredStore<StepSequencerRandomizationParameterID>(interactor(editMode, context));
    }

    std::shared_ptr<example::Sequencer> host =
        std::make_shared<example::Sequencer>(std::make_shared<example::UndoHistory>());
    std::shared_ptr<example::RandomizationSettings> state;
    int reports = 0;
    // Must stay below host and reports: members are initialized in the order of declaration, and
    // this one uses both.
    Subscription observer = host->settingsDidChange.connect([this] { ++reports; });
};

TEST_F(StepSequencer, NumbersAreClampedAndReportedOnlyWhenTheyChange) {
    const auto store = wired(3);
    // Each row gives the text, the value then stored and the running count of reports. "0" is
    // raised to 1 and " 12.9%" is cut to 12, each with a report. "abc" and a repeated "12" change
    // nothing, so the count stays at 2. The last number does not fit into 64 bits and ends at the
    // maximum, 100.
    const std::tuple<std::string, Int, int> typed[] = {
        {"0", 1, 1}, {" 12.9%", 12, 2}, {"abc", 12, 2}, {"12", 12, 2}, {"99999999999999999999", 100, 3}};
    for (const auto& [text, stored, reportsSoFar] : typed) {
        store.set(probability, text);
        EXPECT_EQ(state->probability(), stored) << text;
        EXPECT_EQ(reports, reportsSoFar) << text;
    }
    // The largest step possible must stop at the maximum instead of overflowing.
    store.step(offset, Number(INT64_MAX));
    EXPECT_EQ(state->offset(), state->maxOffset());
    store.pick(mode, "Offset Values");
    // Three reports from the table, one for the offset and one for the mode.
    EXPECT_EQ(reports, 5);
}

TEST_F(StepSequencer, VelocityBoundsStayInOrderWhileOthersMayCross) {
    const auto velocity = wired(1);
    velocity.set(rangeUpperBound, std::string("40"));
    // A step of 90 would pass the upper bound of 40, so the lower bound stops there.
    velocity.step(rangeLowerBound, Number(90));
    EXPECT_EQ(state->rangeLowerBound(), 40);

    // This also points state at mode 3, so the last expectation reads the gate's bound.
    const auto gate = wired(3);
    gate.set(rangeUpperBound, Number(40));
    gate.set(rangeLowerBound, Number(90));
    // The typed text leaves the 90 in place, although the velocity's upper bound accepted text
    // above.
    gate.set(rangeLowerBound, std::string("5"));
    EXPECT_EQ(state->rangeLowerBound(), 90);
}

TEST_F(StepSequencer, BoundsAreShownAsTheirEditModeCountsThem) {
    const std::pair<ZQStepSequencerEditMode, std::string> upperBounds[] = {
        {5, "G8"}, {6, "8"}, {10, "1/32"}, {14, "VII"}, {15, "8"}};
    for (const auto& [editMode, text] : upperBounds)
        EXPECT_EQ(wired(editMode)[rangeUpperBound].stringValue(), text) << editMode;

    // In this mode the number set differs from the number stored: 1 becomes 3.
    wired(15).set(rangeLowerBound, Number(1));
    EXPECT_EQ(state->rangeLowerBound(), 3);
    // Set directly on the host's settings, past the interactor. A bound without a matching text is
    // shown as empty.
    host->settings(10)->setRangeUpperBound(99);
    EXPECT_EQ(wired(10)[rangeUpperBound].stringValue(), "");
}

TEST_F(StepSequencer, TheHeightCountsTheEnabledButtons) {
    EXPECT_EQ(interactor(0)->contentHeight(), 230);
    EXPECT_EQ(interactor(1)->contentHeight(), 147 + 34);
    EXPECT_EQ(interactor(2, Context::row)->contentHeight(), 234);
    EXPECT_THAT(wired(0, Context::row).visible(), ElementsAre(probability, performRandomizeRow));
}

TEST_F(StepSequencer, WithoutTheDelegateNothingIsStored) {
    const auto store = interactor(2);
    const WiredStore<StepSequencerRandomizationParameterID> rows(store);
    // The interactor must not keep the host alive. The settings stay readable because state shares
    // their ownership.
    host.reset();
    rows.set(probability, Number(5));
    rows.controller().triggerAction({performRandomizePatternAll, -1});
    store->dismissPopover();
    EXPECT_EQ(state->probability(), 75);
    EXPECT_EQ(store->contentHeight(), 200);
}

TEST_F(StepSequencer, ThePitchMenusFollowAReplacedDelegate) {
    using enum StepSequencerPitchConfigParameterID;
    // Starts with an empty delegate, which leaves the pitch source as the only visible row.
    const auto store = std::make_shared<StepSequencerPitchConfigInteractor>(std::weak_ptr<example::Sequencer>());
    const WiredStore<StepSequencerPitchConfigParameterID> rows(store);
    EXPECT_THAT(rows.visible(), ElementsAre(pitchSource));

    store->controlsDelegate = host;
    // The rows are refreshed by hand after the delegate is assigned, before the scale menu is
    // read.
    rows.refresh();
    EXPECT_THAT(menuLabels(*rows[scale].menuItems()),
                ElementsAre(">", "Chromatic", "Major>", "Ionian", "Lydian", "Mixolydian", "Minor>", "Aeolian", "Dorian",
                            "Phrygian", "Misc>", "Whole Tone", "Blues"));
}

// Keys that no menu item has all show as the first item, while the footer names the host's own key.
TEST_F(StepSequencer, ThePitchFooterFollowsTheHostAlsoWhereTheMenusCannot) {
    ParameterComponentsBuilder components;
    components.build<StepSequencerPitchConfigParameterID>(std::make_shared<StepSequencerPitchConfigInteractor>(host));
    components.controller()->update();
    const auto view = shown(new StepSequencerPitchConfigView(components.viewModel(), components.controller(), host));
    // Joins the text of the visible labels only, so a hidden label cannot satisfy the expectation.
    const auto footer = [&] {
        std::string all;
        for (const QLabel* label : view->findChildren<QLabel*>())
            all += label->isVisible() ? label->text().toStdString() : "";
        return all;
    };

    // The 0 between -1 and 1000 makes each pass after the first change the key.
    for (const JXKEYSCALE key : {0, -1, 0, 1000, 2}) {
        host->document.edit("Key", [key](example::Pattern& pattern) { pattern.key = key; });
        components.controller()->update();
        settle();
        // The space after the name keeps a key from matching a longer name that begins the same
        // way.
        EXPECT_THAT(footer(), testing::HasSubstr("belong to the " + keyName(key) + " ")) << "with the key " << key;
    }
}

} // namespace
} // namespace zq::test
