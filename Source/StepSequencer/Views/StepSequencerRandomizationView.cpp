/*
 * Wraps randomization pages for use in a popover, either one page alone or two behind a segmented
 * control. The single view passes its arguments on to one page and puts the MIDI formatter into
 * the environment. The dual view keeps the selected tab in a field; a click on a segment changes
 * it and asks the swapped content to refresh, while store updates of either page renew the segment
 * titles.
 */
#include "ZQApplication/StepSequencer/Views/StepSequencerRandomizationView.h"

#include "ZQApplication/Controls/SegmentedControl.h"
#include "ZQApplication/Host/StepSequencer/ZQStepSequencerLibrary.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/SwappedContent.h"
#include "ZQApplication/PropertyViews/Modifiers.h"
#include "ZQApplication/PropertyViews/NumericInput/NumericInputControllerFactory.h"
#include "ZQApplication/StepSequencer/EditModeTraits.h"

namespace zq {

namespace {

/// Of the velocity tab and the value tab. The numbers are the host's contexts for its texts.
std::vector<std::string> tabTitles(const std::shared_ptr<ZQStepSequencerRandomizationViewDelegate>& delegate) {
    // Still two titles, so the control keeps both segments when the delegate is gone.
    if (!delegate)
        return {"", ""};
    const auto library = ZQStepSequencerLibrary::current();
    // The order has to match the picker's callback, which takes index 0 for velocity and any other
    // for value.
    return {library->stepSequencerEditModeString(EditMode::velocity, 4, delegate->sequencerConfig()),
            library->stepSequencerEditModeString(EditMode::automationValue, 6, delegate->sequencerConfig())};
}

} // namespace

StepSequencerRandomizationView::StepSequencerRandomizationView(
    std::shared_ptr<ParameterListViewModel> viewModel, std::shared_ptr<ParameterUpdateController> controller,
    ZQStepSequencerRandomizationContext context, std::shared_ptr<const ZQStepSequencerRandomizationState> state,
    std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter,
    std::weak_ptr<ZQStepSequencerRandomizationViewDelegate> randomizationDelegate) {
    setLayout(vStackLayout({formGroupedBackground(new StepSequencerRandomizationContents(
        {std::move(viewModel), std::move(controller), std::move(state)}, context, std::move(randomizationDelegate)))}));
    quickHelpAccess(this);
    // The constructor parameter has the same name as the environment key, so the key needs its
    // `zq::`.
    setEnvironment(*this, zq::midiEventFormatter, std::move(midiEventFormatter));
}

StepSequencerDualRandomizationView::StepSequencerDualRandomizationView(
    RandomizationPage velocity, RandomizationPage value,
    const std::weak_ptr<ZQStepSequencerRandomizationViewDelegate>& randomizationDelegate)
    : randomizationDelegate_(randomizationDelegate) {
    // The host's names may change with its configuration, which each update of the pages brings.
    observe(velocity.viewModel->storeDidUpdate);
    // Both subscriptions come before the pages are moved into the lambda below, which leaves their
    // view models null.
    observe(value.viewModel->storeDidUpdate);
    // The first function tells which tab is wanted and the second builds its page. The second owns
    // both pages and copies the one it needs, so either tab can be built again later.
    auto* page = new SwappedContent<DualRandomizationMode>(
        [this] { return selectedTab_; },
        [velocity = std::move(velocity), value = std::move(value), randomizationDelegate](DualRandomizationMode tab) {
            return formGroupedBackground(new StepSequencerRandomizationContents(
                tab == DualRandomizationMode::velocity ? velocity : value, ZQStepSequencerRandomizationContext::pattern,
                randomizationDelegate));
        });
    // `selectedTab_` is a plain field that nothing observes, so the callback itself must move the
    // highlight and request the refresh of the page. It uses `picker_`, which is assigned only
    // once the control has been constructed.
    picker_ = new SegmentedControl(tabTitles(randomizationDelegate.lock()), [this, page](Int index) {
        selectedTab_ = index == 0 ? DualRandomizationMode::velocity : DualRandomizationMode::value;
        picker_->setSelectedIndex(index);
        page->setNeedsRefresh();
        setNeedsRefresh();
    });
    accessibilityLabel(*picker_, ZQStepSequencerLibrary::current()->stepSequencerEditModeString());
    quickHelpID(*picker_, "SEQ_119_VelocityValueBtn");

    // Only the page has a stretch factor, so it takes the spare height while the picker keeps its
    // own.
    setLayout(vStackLayout({{picker_, 0, Qt::AlignHCenter}, {page, 1}}, {.spacing = 0, .padding = {0, 19, 0, 0}}));
    quickHelpAccess(this);
}

void StepSequencerDualRandomizationView::refresh() {
    picker_->setTitles(tabTitles(randomizationDelegate_.lock()));
}

} // namespace zq
