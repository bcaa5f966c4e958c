/*
 * Checks randomization views as real widgets: the two tab names of the dual view and the
 * visibility of the probability and mode sections. Both tests wrap a host and a state in an
 * interactor, let the parameter controller run one update, then show the view and settle the event
 * loop before reading it. A later change reaches the widgets by the same round of marking the
 * controller, updating and settling. The sections are tested with a fixed state, since the example
 * host's own settings cannot lack a feature.
 */
#include "ExampleHost/Adapters/StepSequencer/Sequencer.h"
#include "ExampleHost/Adapters/StepSequencer/SequencerLibrary.h"
#include "ExampleHost/Adapters/VelocityFormatter.h"
#include "Support/Widgets.h"
#include "ZQApplication/Controls/SegmentedControl.h"
#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/StepSequencer/StepSequencerRandomizationInteractor.h"
#include "ZQApplication/StepSequencer/Views/StepSequencerRandomizationView.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

/// A state that may lack probability or value modes, which the example host always offers.
class StateWithout final : public ZQStepSequencerRandomizationState {
public:
    StateWithout(bool probability, bool valueModes) : probability_(probability), valueModes_(valueModes) {}

    // The values are constants and the setters do nothing, so two runs differ in nothing but the
    // two constructor flags.
    ZQStepSequencerEditMode editMode() const override { return 3; }
    void reset() override {}
    bool supportsProbability() const override { return probability_; }
    Int probability() const override { return 50; }
    void setProbability(Int) override {}
    bool supportsValueModes() const override { return valueModes_; }
    ZQStepSequencerValueRandomizationMode valueMode() const override { return {}; }
    void setValueMode(ZQStepSequencerValueRandomizationMode) override {}
    Int offset() const override { return 1; }
    void setOffset(Int) override {}
    Int offsetIncrement() const override { return 1; }
    Int maxOffset() const override { return 10; }
    Int rangeLowerBound() const override { return 0; }
    void setRangeLowerBound(Int) override {}
    Int minRangeLowerBound() const override { return 0; }
    Int maxRangeLowerBound() const override { return 10; }
    Int rangeUpperBound() const override { return 10; }
    void setRangeUpperBound(Int) override {}
    Int minRangeUpperBound() const override { return 0; }
    Int maxRangeUpperBound() const override { return 10; }

private:
    bool probability_;
    bool valueModes_;
};

// Finds the named widget at any depth and climbs its parents to the nearest enclosing FormSection,
// starting with the widget itself. Returns null if the name is unknown or no section encloses it.
const FormSection* sectionOf(const QWidget& view, const char* identifier) {
    for (const QObject* widget = view.findChild<QWidget*>(identifier); widget; widget = widget->parent()) {
        if (const auto* section = dynamic_cast<const FormSection*>(widget))
            return section;
    }
    return nullptr;
}

// Builds the parameter components for one state and runs a first update by hand, so that the page
// is handed over already updated instead of waiting for the event loop.
RandomizationPage builtPage(const std::shared_ptr<example::Sequencer>& host,
                            const std::shared_ptr<ZQStepSequencerRandomizationState>& state) {
    ParameterComponentsBuilder components;
    components.build<StepSequencerRandomizationParameterID>(std::make_shared<StepSequencerRandomizationInteractor>(
        host, state, ZQStepSequencerRandomizationContext::pattern, std::make_shared<example::VelocityFormatter>()));
    components.controller()->enableUpdates();
    components.controller()->setNeedsUpdate();
    components.controller()->update();
    return {components.viewModel(), components.controller(), state};
}

// Reads the accessible names of all widgets inside the first SegmentedControl. The view must
// contain one, because the lookup result is used without a null check.
std::vector<std::string> segmentNames(QWidget& view) {
    std::vector<std::string> names;
    for (QWidget* segment : view.findChild<SegmentedControl*>()->findChildren<QWidget*>())
        names.push_back(accessibleName(*segment));
    return names;
}

TEST(RandomizationView, TheDualTabsAreNamedByTheHostUntilItIsGone) {
    example::installSequencerLibrary();
    const auto history = std::make_shared<example::UndoHistory>();
    const auto host = std::make_shared<example::Sequencer>(history);
    // A second sequencer serves as the delegate so that it can be dropped while the host behind
    // both pages lives on.
    auto delegate = std::make_shared<example::Sequencer>(history);
    // Kept in a variable because its controller has to trigger the second update below.
    const RandomizationPage velocity = builtPage(host, host->settings(1));
    const auto view =
        shown(new StepSequencerDualRandomizationView(velocity, builtPage(host, host->settings(8)), delegate));
    settle();
    EXPECT_EQ(segmentNames(*view), (std::vector<std::string>{"Velocity", "Value"}));

    // This drops the test's own reference. The names can turn empty only if the view does not keep
    // the delegate alive; two empty strings also show that both tabs remain.
    delegate.reset();
    velocity.controller->setNeedsUpdate();
    velocity.controller->update();
    settle();
    EXPECT_EQ(segmentNames(*view), (std::vector<std::string>{"", ""}));
}

TEST(RandomizationView, AHiddenSettingHidesItsWholeSection) {
    example::installSequencerLibrary();
    const auto host = std::make_shared<example::Sequencer>(std::make_shared<example::UndoHistory>());
    const auto formatter = std::make_shared<example::VelocityFormatter>();
    // Each run lacks exactly one feature, so a view that hid both sections, or neither, would fail
    // in either run.
    for (const auto& [probability, valueModes] : {std::pair(false, true), std::pair(true, false)}) {
        const auto state = std::make_shared<StateWithout>(probability, valueModes);
        ParameterComponentsBuilder components;
        components.build<StepSequencerRandomizationParameterID>(std::make_shared<StepSequencerRandomizationInteractor>(
            host, state, ZQStepSequencerRandomizationContext::pattern, formatter));
        components.controller()->enableUpdates();
        components.controller()->setNeedsUpdate();
        components.controller()->update();

        const auto view = shown(new StepSequencerRandomizationView(components.viewModel(), components.controller(),
                                                                   ZQStepSequencerRandomizationContext::pattern, state,
                                                                   formatter, host));
        settle();
        // Hidden widgets are still found by name, so both sections must exist in both runs.
        // Asserting this first keeps the next two lines from dereferencing null.
        ASSERT_TRUE(sectionOf(*view, "probability") && sectionOf(*view, "mode"));
        // A widget counts as visible only while its window is shown, which is why the view is
        // shown and settled first.
        EXPECT_EQ(sectionOf(*view, "probability")->isVisible(), probability);
        EXPECT_EQ(sectionOf(*view, "mode")->isVisible(), valueModes);
    }
}

} // namespace
} // namespace zq::test
