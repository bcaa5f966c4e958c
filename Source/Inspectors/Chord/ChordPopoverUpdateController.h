#pragma once

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/PropertyViews/Text/TextViewModels.h"

namespace zq {

/// Makes sure that a chord name which is typed but not yet committed reaches the host before a button or menu of the
/// popover changes the chord.
class ChordPopoverUpdateController final : public ParameterMenuController {
public:
    ChordPopoverUpdateController(std::shared_ptr<ParameterUpdateController> controller,
                                 std::shared_ptr<ParameterViewModel> name, std::shared_ptr<TextPropertyViewModel> text);

    void setParameter(const SelectableParameterChangeRequest& request) override;
    /// After a pending name the button is switched on whatever it showed, as that was the old chord.
    void setParameter(const BoolParameterChangeRequest& request);
    void updateMenu(Int parameterID) override { parameterUpdateContoller->updateMenu(parameterID); }
    void triggerAction(const ActionParameterRequest& request) override {
        parameterUpdateContoller->triggerAction(request);
    }

    const std::shared_ptr<ParameterUpdateController> parameterUpdateContoller;
    const std::shared_ptr<ParameterViewModel> nameParameter;
    const std::shared_ptr<TextPropertyViewModel> textViewModel;

private:
    /// Answers whether there was one.
    bool commitPendingName() const;
};

} // namespace zq
