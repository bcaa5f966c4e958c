/*
 * Edits a tempo as decimal text and sends it as a number. Keys change the keypad's text and copy
 * it to the view model; the parameter's own text is shown at the start and after a revert. Enter,
 * commit and the operator buttons all send through one function, which parses the text and
 * multiplies it by a factor.
 */
#include "ZQApplication/PropertyViews/NumericInput/OrigTempoInput.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/NumberFormat.h"

namespace zq {

OrigTempoInputDisplayViewController::OrigTempoInputDisplayViewController(
    std::shared_ptr<OrigTempoInputDisplayViewModel> viewModel, std::shared_ptr<ParameterViewModel> parameter,
    std::shared_ptr<ParameterUpdateController> controller)
    : viewModel_(std::move(viewModel)),
      parameter_(std::move(parameter)),
      controller_(std::move(controller)),
      keyPad_(decimalSeparator()) {
    viewModel_->value = parameter_->stringValue();
}

void OrigTempoInputDisplayViewController::numberPressed(const std::string& digit) {
    keyPad_.addNumber(digit);
    viewModel_->value = keyPad_.inputText();
}

void OrigTempoInputDisplayViewController::decimalSeparatorPressed() {
    keyPad_.addDecimalSeparator();
    viewModel_->value = keyPad_.inputText();
}

void OrigTempoInputDisplayViewController::deletePressed() {
    keyPad_.deleteLast();
    viewModel_->value = keyPad_.inputText();
}

bool OrigTempoInputDisplayViewController::enterPressed() {
    // The result tells the two outcomes apart: false after an entry was sent, true when there was
    // no value and the parameter's text was restored.
    if (keyPad_.currentValue()) {
        commitPendingInput();
        return false;
    }
    revertInput();
    return true;
}

void OrigTempoInputDisplayViewController::revertInput() {
    viewModel_->value = parameter_->stringValue();
    keyPad_.resetValue();
}

void OrigTempoInputDisplayViewController::commitPendingInput() {
    // A factor of 1 sends the entry as typed; without a value nothing is sent.
    if (const auto text = keyPad_.currentValue())
        set(*text, 1);
}

NumericInputViewModel::OperatorSectionViewModel OrigTempoInputDisplayViewController::operatorSection() {
    // The factor applies to the text on display, typed or not: with "120" shown, "× 3" sends 360
    // and "÷ 2" sends 60. The entry is not committed separately beforehand.
    const auto button = [this](const char* label, double factor) {
        return operatorButton(label, weak_from_this(),
                              [factor](auto& self) { self.set(self.viewModel_->value(), factor); });
    };
    return {button("× 2", 2), button("÷ 2", 0.5), button("× 3", 3), button("÷ 3", 1.0 / 3)};
}

void OrigTempoInputDisplayViewController::set(const std::string& text, double factor) {
    // Text that does not parse sends nothing. The product is tested rather than the number alone,
    // because a finite number can overflow when scaled: 1e308 times 3 is infinite and is dropped.
    if (const auto number = parseDecimal(text); number && std::isfinite(*number * factor))
        controller_->setParameter(NumericParameterChangeRequest{parameter_->id, *number * factor, 0});
}

} // namespace zq
