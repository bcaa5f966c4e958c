/*
 * Connects a scrubber to a parameter and puts it in a labelled row. Text is read from the view
 * model and by default written through the controller, drags and stepper actions become relative
 * changes, and the end of a drag closes the edit. The scrubber observes the parameter, and its
 * refresh also chooses between the MIDI and the velocity drag.
 */
#include "ZQApplication/PropertyViews/Value/ScrubberPropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"

namespace zq {

namespace {

// The callbacks hold `edits` by value and so share ownership of the parameter and controller. A
// handler given by the caller replaces only the writing; reading still comes from the parameter.
Scrubber::StringBinding textBinding(const ParameterEdits& edits, UpdateFromString updateFromString) {
    const auto send = [edits](const std::string& text) {
        edits.controller->setParameter(StringParameterChangeRequest{edits.parameter->id, text, -1});
    };
    return {.get = [edits] { return edits.parameter->stringValue(); },
            .set = updateFromString ? std::move(updateFromString) : send};
}

PopoverScrubberStyle scrubberStyle(const ParameterEdits& edits, bool showUnit) {
    const auto change = [edits](Int steps) { edits.change(steps); };
    return {.hideUnit = !showUnit,
            .dragGesture = {.onChange = change, .onEnd = [edits] { edits.end(); }},
            .stepperAction = change};
}

} // namespace

PHScrubberView::PHScrubberView(const std::shared_ptr<ParameterViewModel>& parameter,
                               const std::shared_ptr<ParameterUpdateController>& controller, bool showUnit,
                               UpdateFromString updateFromString)
    : Scrubber(textBinding({parameter, controller}, std::move(updateFromString)),
               scrubberStyle({parameter, controller}, showUnit)),
      parameter_(parameter) {
    observe(*parameter_);
}

std::string PHScrubberView::accessibleValue() const {
    return MixedValueView::accessibilityValue(*parameter_, parameter_->stringValue(), Scrubber::accessibleValue());
}

std::string PHScrubberView::unit() const {
    return parameter_->unit.label;
}

void PHScrubberView::refresh() {
    // `std::exchange` stores the new kind and returns the old one, so the strategy is replaced
    // only on a change. As the flag starts false, a first refresh without MIDI data leaves the
    // strategy the scrubber was built with.
    if (const bool isMidi = hasMidiData(*parameter_); std::exchange(scrubsMidi_, isMidi) != isMidi)
        setUpdateStrategy(isMidi ? midiDrag(*this, parameter_) : velocityDrag());
    Scrubber::refresh();
}

ScrubberPropertyView::ScrubberPropertyView(const std::string& label,
                                           const std::shared_ptr<ParameterViewModel>& parameter,
                                           const std::shared_ptr<ParameterUpdateController>& controller,
                                           const std::string& accessibilityIdentifier, const ScrubberOptions& options)
    : PropertyRow(label, parameter, accessibilityIdentifier) {
    setControl(new PHScrubberView(parameter, controller, options.showUnit));
    // The cast gives both entries one type, which the braced list needs for its element type to be
    // deduced.
    for (QWidget* widget : {static_cast<QWidget*>(this), control()})
        accessibilityLabel(*widget, options.accessibilityLabel.empty() ? label : options.accessibilityLabel);
}

} // namespace zq
