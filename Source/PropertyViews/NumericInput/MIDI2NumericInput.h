#pragma once

#include "ZQApplication/Controls/Keypad/NumericInputController.h"
#include "ZQApplication/Controls/Keypad/NumericInputKeypadInputHelper.h"
#include "ZQApplication/Host/ZQMidiEventFormatter.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

namespace zq {

class ParameterUpdateController;

struct MIDI2NumericInputDisplayViewModel : Observable {
    Published<std::string> value{this};
    /// Empty for a value without decimals.
    Published<std::string> decimalSeparator{this};
    Published<std::string> units{this};
};

/// The keypad of a MIDI value, which only the host's formatter can parse. The parameter's identifier, index and kind
/// of event are those it had when the keypad opened. Nothing is rounded or clamped here.
class MIDI2NumericInputDisplayViewController final
    : public NumericInputController,
      public std::enable_shared_from_this<MIDI2NumericInputDisplayViewController> {
public:
    using Multiply = std::function<ZQMidiEventRepresentation(ZQMidiEventRepresentation, double)>;

    /// The parameter must hold a MIDI event.
    MIDI2NumericInputDisplayViewController(std::shared_ptr<MIDI2NumericInputDisplayViewModel> viewModel,
                                           std::shared_ptr<ParameterViewModel> parameterViewModel,
                                           std::shared_ptr<ParameterUpdateController> updateController,
                                           std::shared_ptr<const ZQMidiEventFormatter> formatter, Multiply multiply);

    void numberPressed(const std::string& digit) override;
    void decimalSeparatorPressed() override;
    void deletePressed() override;
    void signPressed() override;
    bool enterPressed() override;
    void scrub(Int steps) override;
    void revertInput() override;
    void commitPendingInput() override;
    bool hasChanges() const override { return keyPad_.hasChanges(); }
    NumericInputViewModel::OperatorSectionViewModel operatorSection() override;
    void endEditing() override;

    /// Sends the entry, then moves by so many displayed units.
    void applyStepOperator(Int units);
    /// Scales the value that is shown.
    void applyFactor(double factor);

private:
    void configureDecimalInput();
    void bindDisplayToParameter();
    void showKeypadText() { viewModel_->value = keyPad_.inputText(); }
    void showWithoutUnit(const std::string& text);
    ZQMidiEventRepresentation parse(const std::string& text) const;
    void set(ZQMidiEventRepresentation value);

    std::shared_ptr<MIDI2NumericInputDisplayViewModel> viewModel_;
    std::shared_ptr<ParameterViewModel> parameterViewModel_;
    std::shared_ptr<ParameterUpdateController> updateController_;
    std::shared_ptr<const ZQMidiEventFormatter> formatter_;
    Multiply multiply_;
    MidiParameterData parameterData_;
    std::string unit_;
    NumericInputKeypadInputHelper keyPad_;
    /// The steps in one displayed unit.
    Int operatorMultiplier_ = 1;
    Subscription display_;
};

} // namespace zq
