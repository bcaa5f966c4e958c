#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterRequests.h"
#include "ZQApplication/Platform/Publisher.h"

namespace zq {

class ParameterViewModel;

/// What a menu needs of its controller.
class ParameterUpdateControllerForSelectableParameter {
public:
    virtual ~ParameterUpdateControllerForSelectableParameter() = default;

    virtual void setParameter(const SelectableParameterChangeRequest& request) = 0;
    /// Brings the whole of a dynamic menu into its view model before it returns.
    virtual void updateMenu(Int parameterID) = 0;
};

/// What a button needs of its controller.
class ParameterUpdateControllerForTriggerAction {
public:
    virtual ~ParameterUpdateControllerForTriggerAction() = default;

    virtual void triggerAction(const ActionParameterRequest& request) = 0;
};

/// What a menu with action entries needs.
class ParameterMenuController : public ParameterUpdateControllerForSelectableParameter,
                                public ParameterUpdateControllerForTriggerAction {};

/// Where the controls of one inspector send their requests.
///
/// A step, or the set of a clock, begins a continuous edit, which is one undo step: whoever sends one must follow it
/// with `endUpdate`. Every other set stands alone.
class ParameterUpdateController : public ParameterMenuController {
public:
    using ParameterUpdateControllerForSelectableParameter::setParameter;

    virtual void setNeedsUpdate() = 0;
    virtual void update() = 0;
    virtual void disableUpdates() = 0;
    virtual void enableUpdates() = 0;

    virtual void setParameter(const NumericParameterChangeRequest& request) = 0;
    virtual void setParameter(const MidiParameterSetRequest& request) = 0;
    virtual void setParameter(const StringParameterChangeRequest& request) = 0;
    virtual void setParameter(const BoolParameterChangeRequest& request) = 0;
    virtual void setParameter(const ClockParameterSetRequest& request) = 0;
    virtual void changeParameter(const NumericParameterChangeRequest& request) = 0;
    /// A step that the host's value display does not show.
    virtual void changeParameterWithoutLCDUpdate(const NumericParameterChangeRequest& request) = 0;
    virtual void changeParameter(const ClockParameterChangeRequest& request) = 0;
    virtual void endUpdate(Int parameterID) = 0;

    /// The clipboard has one slot for a position and one for a length.
    virtual void copy(const ParameterViewModel& from, bool isLength) = 0;
    virtual void paste(const ParameterViewModel& to, bool isLength) = 0;
    /// Delivers the current answer at once.
    virtual Publisher<bool> canPaste(const ParameterViewModel& to, bool isLength) = 0;
};

class NullParameterUpdateController : public ParameterUpdateController {
public:
    void setNeedsUpdate() override {}
    void update() override {}
    void updateMenu(Int) override {}
    void disableUpdates() override {}
    void enableUpdates() override {}
    void setParameter(const NumericParameterChangeRequest&) override {}
    void setParameter(const MidiParameterSetRequest&) override {}
    void setParameter(const StringParameterChangeRequest&) override {}
    void setParameter(const BoolParameterChangeRequest&) override {}
    void setParameter(const SelectableParameterChangeRequest&) override {}
    void setParameter(const ClockParameterSetRequest&) override {}
    void changeParameter(const NumericParameterChangeRequest&) override {}
    void changeParameterWithoutLCDUpdate(const NumericParameterChangeRequest&) override {}
    void changeParameter(const ClockParameterChangeRequest&) override {}
    void endUpdate() {}
    void endUpdate(Int) override {}
    void triggerAction(const ActionParameterRequest&) override {}
    void copy(const ParameterViewModel&, bool) override {}
    void paste(const ParameterViewModel&, bool) override {}
    Publisher<bool> canPaste(const ParameterViewModel&, bool) override { return Publisher<bool>::just(false); }
};

} // namespace zq
