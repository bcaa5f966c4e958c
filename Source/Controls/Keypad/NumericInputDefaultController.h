#pragma once

#include "ZQApplication/Controls/Keypad/NumericInputController.h"
#include "ZQApplication/Controls/Keypad/NumericInputDisplayViewModel.h"
#include "ZQApplication/Controls/Keypad/NumericInputKeypadInputHelper.h"

#include <variant>

namespace zq {

/// Follows each run of steps.
struct UpdateEnded {
    bool operator==(const UpdateEnded&) const = default;
};

/// What the default keypad reports: a typed text, a step, or the end of the steps.
using UpdateValue = std::variant<std::string, Int, float, UpdateEnded>;

/// The controller of the default keypad. It knows the value only as a text, so its operators calculate with the number
/// shown and report the result as if it had been typed.
class NumericInputDefaultController final : public NumericInputController,
                                            public std::enable_shared_from_this<NumericInputDefaultController> {
public:
    NumericInputDefaultController(std::shared_ptr<NumericInputDisplayViewModel> display,
                                  std::function<void(const UpdateValue&)> updateAction);

    const std::shared_ptr<NumericInputDisplayViewModel>& display() const { return display_; }
    void setDecimalSeparator(const std::string& separator) { keyPad_.setDecimalSeparator(separator); }

    void numberPressed(const std::string& digit) override;
    void decimalSeparatorPressed() override;
    void deletePressed() override;
    void signPressed() override;
    bool enterPressed() override;
    void scrub(Int steps) override;
    void revertInput() override;
    void commitPendingInput() override;
    void clearPressed() override { revertInput(); }
    bool hasChanges() const override { return keyPad_.hasChanges(); }
    NumericInputViewModel::OperatorSectionViewModel operatorSection() override;
    void endEditing() override;
    NumericInputKeys keys() const override;

private:
    void showEntry() { display_->entry = keyPad_.inputText(); }
    void calculate(double factor, double summand);

    std::shared_ptr<NumericInputDisplayViewModel> display_;
    std::function<void(const UpdateValue&)> updateAction_;
    NumericInputKeypadInputHelper keyPad_;
    bool isStepping_ = false;
};

} // namespace zq
