#pragma once

#include "ZQApplication/Controls/Keypad/NumericInputController.h"
#include "ZQApplication/Controls/Keypad/NumericInputKeypadInputHelper.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq {

class ParameterUpdateController;
class ParameterViewModel;

struct OrigTempoInputDisplayViewModel : Observable {
    Published<std::string> value{this};
};

/// The keypad of a region's original tempo, whose operators correct a tempo that was detected at a multiple of the
/// true one. Every request is an absolute set with index 0. The display does not follow the parameter: it shows what
/// was typed, or the value as of the last revert.
class OrigTempoInputDisplayViewController final
    : public NumericInputController,
      public std::enable_shared_from_this<OrigTempoInputDisplayViewController> {
public:
    OrigTempoInputDisplayViewController(std::shared_ptr<OrigTempoInputDisplayViewModel> viewModel,
                                        std::shared_ptr<ParameterViewModel> parameter,
                                        std::shared_ptr<ParameterUpdateController> controller);

    void numberPressed(const std::string& digit) override;
    void decimalSeparatorPressed() override;
    void deletePressed() override;
    bool enterPressed() override;
    void revertInput() override;
    void commitPendingInput() override;
    bool hasChanges() const override { return keyPad_.hasChanges(); }
    NumericInputViewModel::OperatorSectionViewModel operatorSection() override;
    NumericInputKeys keys() const override { return {.sign = false, .steps = false}; }

private:
    void set(const std::string& text, double factor);

    std::shared_ptr<OrigTempoInputDisplayViewModel> viewModel_;
    std::shared_ptr<ParameterViewModel> parameter_;
    std::shared_ptr<ParameterUpdateController> controller_;
    NumericInputKeypadInputHelper keyPad_;
};

} // namespace zq
