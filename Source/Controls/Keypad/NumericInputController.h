#pragma once

#include "ZQApplication/Controls/EditConfig.h"
#include "ZQApplication/Platform/Numeric.h"
#include "ZQApplication/Platform/Publisher.h"

#include <array>
#include <string>

namespace zq {

/// Describes the value that a keypad was opened for.
struct NumericInputViewModel {
    struct OperatorButtonViewModel {
        std::string label;
        /// The button follows it for as long as it is shown.
        Publisher<bool> isEnabled = Publisher<bool>::just(false);
        std::function<void()> action = [] {};
    };
    /// Shown in order.
    using OperatorSectionViewModel = std::array<OperatorButtonViewModel, 4>;

    EditConfig config;
};

/// A button that calls `action` with its controller, and does nothing once that is gone.
template <class Controller, class Action>
NumericInputViewModel::OperatorButtonViewModel operatorButton(std::string label, std::weak_ptr<Controller> controller,
                                                              Action action,
                                                              Publisher<bool> isEnabled = Publisher<bool>::just(true)) {
    return {std::move(label), std::move(isEnabled), [controller = std::move(controller), action] {
                if (const auto strong = controller.lock())
                    action(*strong);
            }};
}

/// The kinds of key that mean something to a controller; the keypad offers no others.
struct NumericInputKeys {
    bool digits = true;
    bool sign = true;
    bool steps = true;
};

/// What a keypad drives. A controller ignores the keys that it does not override.
class NumericInputController {
public:
    virtual ~NumericInputController() = default;

    virtual void numberPressed(const std::string& /*digit*/) {}
    virtual void decimalSeparatorPressed() {}
    virtual void deletePressed() {}
    virtual void signPressed() {}
    virtual void previousFieldPressed() {}
    virtual void nextFieldPressed() {}
    /// Sends the entry, if there is one. Unless it answers true, the keypad goes on to call `revertInput()`.
    virtual bool enterPressed() { return false; }
    virtual void incrementPressed() { scrub(1); }
    virtual void decrementPressed() { scrub(-1); }
    virtual void scrub(Int /*steps*/) {}
    /// Drops the entry and shows the value again.
    virtual void revertInput() {}
    /// Sends the entry, if there is one.
    virtual void commitPendingInput() {}
    virtual void clearPressed() {}
    virtual bool hasChanges() const { return false; }
    virtual NumericInputViewModel::OperatorSectionViewModel operatorSection() { return {}; }

    /// Ends the edit that steps have opened.
    virtual void endEditing() {}
    virtual NumericInputKeys keys() const { return {}; }

    /// Sends and drops the entry. It comes before a step, which would otherwise be overwritten when the keypad closes.
    void settleEntry() {
        if (hasChanges()) {
            commitPendingInput();
            revertInput();
        }
    }
};

/// What a display of several fields drives.
class NumericDisplayMultifieldController {
public:
    virtual ~NumericDisplayMultifieldController() = default;

    /// The selection is about to leave the selected field.
    virtual void willLeaveField() {}
    virtual void selectField(Int index) = 0;
};

} // namespace zq
