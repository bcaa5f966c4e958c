/*
 * Turns key presses, drags and operator buttons into changes of a MIDI parameter. Keys only edit
 * the keypad's text and show it; committing, scrubbing and the operators send requests to the
 * update controller. The parameter's new values come back through a subscription that rewrites the
 * shown text without its unit. Identifier, index and event are copied at construction, and the
 * formatter uses that event for parsing, unit and decimals.
 */
#include "ZQApplication/PropertyViews/NumericInput/MIDI2NumericInput.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/Platform/Assert.h"
#include "ZQApplication/Platform/Text.h"

namespace zq {

MIDI2NumericInputDisplayViewController::MIDI2NumericInputDisplayViewController(
    std::shared_ptr<MIDI2NumericInputDisplayViewModel> viewModel,
    std::shared_ptr<ParameterViewModel> parameterViewModel, std::shared_ptr<ParameterUpdateController> updateController,
    std::shared_ptr<const ZQMidiEventFormatter> formatter, Multiply multiply)
    : viewModel_(std::move(viewModel)),
      parameterViewModel_(std::move(parameterViewModel)),
      updateController_(std::move(updateController)),
      formatter_(std::move(formatter)),
      multiply_(std::move(multiply)) {
    // If the parameter holds no MIDI event, only the identifier is taken over, and unit and
    // decimals come from a default event.
    const auto* data = parameterViewModel_->parameterData.as<MidiParameterData>();
    if (Assert::isTrue(data, "The parameter holds no MIDI event"))
        parameterData_ = *data;
    else
        parameterData_.id = parameterViewModel_->id;
    // The unit has to be known before the display is bound, because it is removed from each text
    // that the parameter delivers.
    unit_ = formatter_->unitForObject(parameterData_.value);
    configureDecimalInput();
    viewModel_->units = unit_;
    bindDisplayToParameter();
}

void MIDI2NumericInputDisplayViewController::configureDecimalInput() {
    // Without decimals the model's separator stays empty and one displayed unit remains one step.
    const Int decimals = formatter_->numberDecimalsForObject(parameterData_.value);
    if (decimals < 1)
        return;
    const std::string separator = decimalSeparator().empty() ? "." : decimalSeparator();
    keyPad_.setDecimalSeparator(separator);
    viewModel_->decimalSeparator = separator;
    // With 2 decimals a displayed unit is 100 steps, so "+ 10" moves by 1000. Rounding removes any
    // floating-point error of the power before it becomes an integer.
    operatorMultiplier_ = saturate<Int>(std::round(std::pow(10, decimals)));
}

void MIDI2NumericInputDisplayViewController::bindDisplayToParameter() {
    // A value that arrives replaces the shown text but leaves the keypad's entry alone. The
    // callback uses this object, so the subscription is kept as a member and ends with it.
    display_ = parameterViewModel_->value.subscribe(
        [this](const ParameterValueType& value) { showWithoutUnit(value.stringValue()); });
}

void MIDI2NumericInputDisplayViewController::numberPressed(const std::string& digit) {
    keyPad_.addNumber(digit);
    showKeypadText();
}

void MIDI2NumericInputDisplayViewController::decimalSeparatorPressed() {
    if (formatter_->numberDecimalsForObject(parameterData_.value) < 1)
        return;
    keyPad_.addDecimalSeparator();
    showKeypadText();
}

void MIDI2NumericInputDisplayViewController::deletePressed() {
    keyPad_.deleteLast();
    showKeypadText();
}

void MIDI2NumericInputDisplayViewController::signPressed() {
    keyPad_.toggleSign();
    showKeypadText();
}

bool MIDI2NumericInputDisplayViewController::enterPressed() {
    // An entry that is no value yet, such as a lone sign, is dropped in favour of the parameter's
    // text.
    if (keyPad_.currentValue()) {
        // So that the host's answer is published even when it equals the old value.
        parameterViewModel_->setStringValue("");
        // Reads the keypad and not the parameter, so the text cleared just before does not affect
        // what is sent.
        commitPendingInput();
    } else {
        revertInput();
    }
    return false;
}

void MIDI2NumericInputDisplayViewController::scrub(Int steps) {
    // A relative change: steps are sent, not a target value, so nothing has to be parsed.
    updateController_->changeParameter(NumericParameterChangeRequest{parameterData_.id, steps, parameterData_.index});
}

void MIDI2NumericInputDisplayViewController::revertInput() {
    showWithoutUnit(parameterViewModel_->stringValue());
    keyPad_.resetValue();
}

void MIDI2NumericInputDisplayViewController::commitPendingInput() {
    if (const auto text = keyPad_.currentValue())
        set(parse(*text));
}

NumericInputViewModel::OperatorSectionViewModel MIDI2NumericInputDisplayViewController::operatorSection() {
    // The buttons hold weak pointers and so do not keep the controller alive. This needs a
    // controller owned by a shared_ptr, so it cannot be called from the constructor.
    const auto stepButton = [this](const char* label, Int units) {
        return operatorButton(label, weak_from_this(), [units](auto& self) { self.applyStepOperator(units); });
    };
    // These buttons also receive a condition that is true while the values are not mixed: scaling
    // starts from the one shown value, whereas a step is relative and needs none.
    const auto factorButton = [this](const char* label, double factor) {
        return operatorButton(
            label, weak_from_this(), [factor](auto& self) { self.applyFactor(factor); },
            parameterViewModel_->hasMixedValue.publisher().map(std::logical_not<bool>()));
    };
    return {stepButton("+ 10", 10), stepButton("− 10", -10), factorButton("× 2", 2), factorButton("÷ 2", 0.5)};
}

void MIDI2NumericInputDisplayViewController::endEditing() {
    updateController_->endUpdate(parameterViewModel_->id);
}

// After typing 5 with 2 decimals, "+ 10" first sends 5 and then moves by 10 × 100 = 1000 steps.
// With nothing typed, only the move is sent.
void MIDI2NumericInputDisplayViewController::applyStepOperator(Int units) {
    commitPendingInput();
    scrub(saturatingMultiply(units, operatorMultiplier_));
}

// Uses the shown text, typed or from the parameter, and sends the scaled result as one change
// without committing the entry first.
void MIDI2NumericInputDisplayViewController::applyFactor(double factor) {
    // A lone sign or separator is no value to scale.
    if (!keyPad_.hasChanges() || keyPad_.currentValue())
        set(multiply_(parse(viewModel_->value()), factor));
}

// With the unit "%", "50 %" becomes "50 " and, once trimmed, "50". An empty unit leaves nothing to
// search for.
void MIDI2NumericInputDisplayViewController::showWithoutUnit(const std::string& text) {
    const std::string bare = unit_.empty() ? text : replacingAll(text, unit_, "");
    viewModel_->value = std::string(trimmed(bare));
}

// The event copied at construction tells the formatter what kind of value the text stands for.
ZQMidiEventRepresentation MIDI2NumericInputDisplayViewController::parse(const std::string& text) const {
    return formatter_->objectForString(parameterData_.value, text);
}

void MIDI2NumericInputDisplayViewController::set(ZQMidiEventRepresentation value) {
    updateController_->setParameter(MidiParameterSetRequest{parameterData_.id, value, parameterData_.index});
}

} // namespace zq
