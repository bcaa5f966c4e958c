/*
 * Connects the tempo and MIDI keypad displays to their view models. Each observes its model and
 * rebuilds number and unit in refresh, while the typing itself is handled by the controllers,
 * which write to the same model.
 */
#include "ZQApplication/PropertyViews/NumericInput/DisplayViews.h"

#include "ZQApplication/Controls/Keypad/NumericInputEnvironment.h"
#include "ZQApplication/Platform/Bundle.h"

namespace zq {

OrigTempoInputDisplayView::OrigTempoInputDisplayView(std::shared_ptr<OrigTempoInputDisplayViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    observe(*viewModel_);
    withHoverEffect(InternalHoverEffect::highlight);
    // Set once, since the tempo's separator does not come from the view model.
    numericInputPreferredDecimalSeparator(*this, decimalSeparator());
}

void OrigTempoInputDisplayView::refresh() {
    setContent({.value = viewModel_->value(),
                .unit = localized("BPM", "Suffix for beats per minute unit of measure"),
                .trailingInset = 2 * vi.horizontalInset});
}

MIDI2NumericInputDisplayView::MIDI2NumericInputDisplayView(
    const std::shared_ptr<MIDI2NumericInputDisplayViewController>& controller,
    std::shared_ptr<MIDI2NumericInputDisplayViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    observe(*viewModel_);
    withHoverEffect(InternalHoverEffect::highlight);
    // Drags on the number go to the controller, which turns them into steps.
    scrubs(controller);
}

void MIDI2NumericInputDisplayView::refresh() {
    // Read again on each refresh because the separator is a published value of the model, and it
    // may be empty.
    numericInputPreferredDecimalSeparator(*this, viewModel_->decimalSeparator());
    setContent({.value = viewModel_->value(), .unit = viewModel_->units()});
}

} // namespace zq
