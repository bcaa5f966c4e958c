#pragma once

#include "ZQApplication/Controls/InputPopover.h"
#include "ZQApplication/Controls/Keypad/NumericInputDefaultController.h"
#include "ZQApplication/Platform/Views/EditGuard.h"

class QAbstractButton;

namespace zq {

/// The content of a keypad popover: a title, a display, four operators and the keys, which drive a controller.
///
/// It also takes the physical keyboard. Enter sends the entry and closes the popover, a click beside it does the same,
/// and Escape closes it without sending. However it closes, the edit that its steps opened is ended. While it holds a
/// typed entry it keeps Undo and Redo, as a text field does: Undo drops the entry and Redo does nothing. Without one,
/// both go on to the host's shortcuts.
class NumericInputCustomPopover : public PendingInputView {
public:
    /// `config` decides which keys there are. The accessory goes below the display and the trailing view beside it.
    NumericInputCustomPopover(NumericInputViewModel viewModel, std::shared_ptr<NumericInputController> controller,
                              EditConfig config, QWidget* displayView, QWidget* accessoryView = nullptr,
                              QWidget* trailingView = nullptr);

    const NumericInputViewModel& viewModel() const { return viewModel_; }
    const EditConfig& config() const { return config_; }

protected:
    /// Empty when no separator can be typed.
    std::string separator() const;

    void refresh() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void finishInput(bool keepsEntry) override;

private:
    QWidget* makeOperators();
    QWidget* makeKeys();
    QAbstractButton* makeStepKey(Int direction);
    QAbstractButton* makeEnterKey();
    bool keepsUndo(const QKeyEvent& event) const;
    void type(const QKeyEvent& event);
    void step(Int count);
    void enter();

    NumericInputViewModel viewModel_;
    std::shared_ptr<NumericInputController> controller_;
    EditConfig config_;
    Label* title_;
    QWidget* display_;
    QAbstractButton* separatorKey_ = nullptr;
    /// The step key that went down here, until it comes up; 0 for none.
    int heldStepKey_ = 0;
    EditGuard edit_;
};

/// The keypad for any value that has a text. It shows the publisher's latest text and reports what the user does.
class NumericInputDefaultPopoverWithPublisher : public NumericInputCustomPopover {
public:
    /// `index` is the display's selected field. `knob` and `trailingView` may be null.
    NumericInputDefaultPopoverWithPublisher(const Publisher<std::string>& publisher, Int index, QWidget* knob,
                                            EditConfig config, std::function<void(const UpdateValue&)> updateAction,
                                            QWidget* trailingView = nullptr);

protected:
    void refresh() override;

private:
    NumericInputDefaultPopoverWithPublisher(const std::shared_ptr<NumericInputDefaultController>& controller,
                                            QWidget* knob, QWidget* trailingView);

    std::shared_ptr<NumericInputDefaultController> defaultController_;
};

/// Names the field that a keypad is to be opened on.
struct PopupNumericInput {
    Int index = 0;
};

} // namespace zq
