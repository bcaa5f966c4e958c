/*
 * Gathers typed keys into an entry and reports to one update action, which receives step counts,
 * texts or the end of an edit. A typed entry waits until it is committed, while steps go out at
 * once and leave an edit open until endEditing(). The operator buttons calculate with the shown
 * text and send the result directly.
 */
#include "ZQApplication/Controls/Keypad/NumericInputDefaultController.h"

#include "ZQApplication/Platform/Text.h"

namespace zq {

namespace {

/// "12.5 dB" is a number; "1/16", "C3" and "Off" are not.
std::optional<double> numberIn(const std::string& text) {
    // Cuts off a unit behind the last digit. "1/16" and "C3" end in a digit, so they reach
    // parseDecimal() whole and are turned down there.
    const auto lastDigit = text.find_last_of("0123456789");
    return lastDigit == std::string::npos ? std::nullopt : parseDecimal(text.substr(0, lastDigit + 1));
}

/// What the keypad enters for a result. One that rounds to zero is entered as a plain zero, without a minus.
std::string shortestText(double number, int maximumDecimals) {
    // Finds the fewest decimals that read back the same as the full precision does: 0.1 + 0.2 with
    // up to 6 decimals stops at "0.3". The comparison is with the rounded text because the binary
    // sum is not exactly 0.3. The limit must not be negative, or the loop could miss its end.
    for (int decimals = 0;; ++decimals) {
        const std::string text = formatDecimal(number, decimals);
        const auto entered = parseDecimal(text);
        if (decimals == maximumDecimals || entered == parseDecimal(formatDecimal(number, maximumDecimals)))
            return entered == 0.0 ? formatDecimal(0, decimals) : text;
    }
}

} // namespace

NumericInputDefaultController::NumericInputDefaultController(std::shared_ptr<NumericInputDisplayViewModel> display,
                                                             std::function<void(const UpdateValue&)> updateAction)
    : display_(std::move(display)), updateAction_(std::move(updateAction)) {}

void NumericInputDefaultController::numberPressed(const std::string& digit) {
    keyPad_.addNumber(digit);
    showEntry();
}

void NumericInputDefaultController::decimalSeparatorPressed() {
    keyPad_.addDecimalSeparator();
    showEntry();
}

void NumericInputDefaultController::deletePressed() {
    keyPad_.deleteLast();
    showEntry();
}

void NumericInputDefaultController::signPressed() {
    keyPad_.toggleSign();
    showEntry();
}

bool NumericInputDefaultController::enterPressed() {
    settleEntry();
    // True even without an entry, so that the keypad does not call revertInput() as well.
    return true;
}

void NumericInputDefaultController::scrub(Int steps) {
    // Set before the action runs, so that an endEditing() from within it still reports the end.
    isStepping_ = true;
    updateAction_(steps);
}

void NumericInputDefaultController::revertInput() {
    keyPad_.resetValue();
    showEntry();
}

void NumericInputDefaultController::commitPendingInput() {
    if (const auto text = keyPad_.currentValue())
        updateAction_(*text);
}

NumericInputViewModel::OperatorSectionViewModel NumericInputDefaultController::operatorSection() {
    // The display announces its changes before it stores them, so each side is read from its own publisher.
    const Publisher<bool> showsNumber([display = display_](const Publisher<bool>::Receiver& receiver) {
        // A typed entry takes precedence over the selected field. If there is no such field, the
        // buttons are disabled.
        const auto report = [display, receiver](const std::vector<std::string>& fields, const std::string& entry) {
            const std::string* text = entry.empty() ? elementAt(fields, display->selectedIndex()) : &entry;
            receiver(text && numberIn(*text));
        };
        return Subscription::joined(
            display->fields.subscribe([display, report](const auto& fields) { report(fields, display->entry()); }),
            display->entry.subscribe([display, report](const auto& entry) { report(display->fields(), entry); }));
    });
    // The result is value × factor + summand. The controller has to be owned by a shared_ptr, or
    // weak_from_this() is empty and the buttons do nothing.
    const auto button = [&](const char* label, double factor, double summand) {
        return operatorButton(
            label, weak_from_this(), [=](auto& self) { self.calculate(factor, summand); }, showsNumber);
    };
    return {button("+ 10", 1, 10), button("− 10", 1, -10), button("× 2", 2, 0), button("÷ 2", 0.5, 0)};
}

void NumericInputDefaultController::endEditing() {
    // The flag is cleared first, so one run of steps gets one end, even if the action calls back
    // in here.
    if (std::exchange(isStepping_, false))
        updateAction_(UpdateEnded());
}

NumericInputKeys NumericInputDefaultController::keys() const {
    return {.digits = display_->config.type != NumericEditType::selection};
}

void NumericInputDefaultController::calculate(double factor, double summand) {
    // During a run of steps a mixed value shows how far it has moved, which is no value to calculate with.
    endEditing();
    // Text that is no number, or a result that overflows, sends nothing. In a decimal field 12.5 ×
    // 2 is sent as "25"; other types get no decimals.
    const auto number = numberIn(display_->shownText(display_->selectedIndex()));
    if (const double result = number.value_or(0) * factor + summand; number && std::isfinite(result))
        updateAction_(shortestText(result, display_->config.type == NumericEditType::decimal ? 6 : 0));
}

} // namespace zq
