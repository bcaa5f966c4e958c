#pragma once

#include "ZQApplication/Controls/Gestures/DragGestureUpdateStrategy.h"
#include "ZQApplication/Platform/Number.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace zq {

class ParameterUpdateController;
class ParameterViewModel;

/// Takes a typed text in place of a control's standard handling.
using UpdateFromString = std::function<void(const std::string&)>;

/// The numeric requests of one parameter. A copy may outlive the control, which is what its callbacks need: any
/// request may destroy the control, and an edit is ended even then.
struct ParameterEdits {
    std::shared_ptr<ParameterViewModel> parameter;
    std::shared_ptr<ParameterUpdateController> controller;

    void set(Number value) const;
    /// A relative change; the first opens the edit that `end()` closes.
    void change(Number step) const;
    void changeWithoutLCDUpdate(Number step) const;
    void end() const;
};

bool hasMidiData(const ParameterViewModel& parameter);

/// Scrubs over as many steps as the `midiEventFormatter` in `widget`'s environment gives the parameter's kind of
/// event. It must not outlive `widget`.
std::shared_ptr<DragGestureUpdateStrategy> midiDrag(const QWidget& widget,
                                                    std::shared_ptr<ParameterViewModel> parameter);

} // namespace zq
