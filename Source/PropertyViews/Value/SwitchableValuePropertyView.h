#pragma once

#include "ZQApplication/PropertyViews/PropertyRow.h"
#include "ZQApplication/PropertyViews/Value/ScrubbableValue.h"

namespace zq {

struct SwitchableValueOptions {
    std::string selectionParameterAccessibilityLabel{};
    std::string parameterAccessibilityLabel{};
    Qt::Alignment valueAlignment = Qt::AlignRight;
    BoxSize boxWidth = BoxSize::regular;
    /// Absent means `velocityDrag()`.
    std::shared_ptr<DragGestureUpdateStrategy> dragStrategy{};
    EditConfig config = defaultValueEditConfig;
    UpdateFromString updateAction{};
    /// Shown unless the parameter has a unit of its own.
    std::string unit{};
    /// The box speaks the parameter's unit whatever this says.
    bool announceUnit = false;
};

/// A numeric row whose unit or mode is itself a parameter: a menu stands in the label's place. The numeric parameter
/// hides and disables the whole row, and its box carries the identifier.
class SwitchableValuePropertyView : public PropertyRow {
public:
    SwitchableValuePropertyView(std::shared_ptr<ParameterViewModel> selectionParameter,
                                const std::shared_ptr<ParameterViewModel>& parameter,
                                const std::shared_ptr<ParameterUpdateController>& controller,
                                const std::string& accessibilityIdentifier, const SwitchableValueOptions& options);

protected:
    void refreshControl() override;

private:
    std::shared_ptr<ParameterViewModel> selectionParameter_;
    QWidget* menu_;
    ScrubbableValueBoxedTextView* box_;
};

} // namespace zq
