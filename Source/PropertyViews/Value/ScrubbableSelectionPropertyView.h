#pragma once

#include "ZQApplication/Controls/Gestures/DragAndTapGesture.h"
#include "ZQApplication/PropertyViews/Value/BoxedRow.h"
#include "ZQApplication/PropertyViews/Value/ParameterEdits.h"

#include <QPointer>

namespace zq {

/// A menu-valued parameter in a value box, whose items are stepped through by dragging or in a popover. A step moves
/// only the view model; the host is told once, when the gesture ends. It never shows the mixed mark.
class ScrubbableSelectionPropertyView : public BoxedRow {
public:
    ScrubbableSelectionPropertyView(std::string label, const std::shared_ptr<ParameterViewModel>& parameter,
                                    const std::shared_ptr<ParameterUpdateController>& controller,
                                    const std::string& accessibilityIdentifier, BoxSize boxWidth = BoxSize::regular);

    std::vector<AccessibleAction> accessibleActions() override { return gesture_.accessibleActions(); }

protected:
    bool isActive() const override { return gesture_.isDragging() || (popover_ && popover_->isVisible()); }
    void refreshControl() override;

private:
    void showPopover();

    ParameterEdits edits_;
    QPointer<QWidget> popover_;
    DragAndTapGesture gesture_;
};

} // namespace zq
