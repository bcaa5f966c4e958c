/*
 * Connects a segmented control to a selection parameter in both directions. A chosen segment
 * updates the view model and then the host, and refreshControl() copies the selected value back
 * into the control.
 */
#include "ZQApplication/PropertyViews/Selection/SegmentedPropertyView.h"

#include "ZQApplication/Controls/SegmentedControl.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Bundle.h"

namespace zq {

SegmentedPropertyView::SegmentedPropertyView(const std::vector<std::string>& values,
                                             const std::shared_ptr<ParameterViewModel>& parameter,
                                             std::shared_ptr<ParameterUpdateController> controller,
                                             const std::string& accessibilityIdentifier)
    : PropertyRow(Bundle::main().localizedString("Value"), parameter, {}) {
    setControl(new SegmentedControl(values, [parameter, controller = std::move(controller)](Int index) {
        // The view model takes the index first, then the host is asked for the same one. Choosing
        // the third segment passes 2 to both calls.
        parameter->setSelectedValue(index);
        controller->setParameter(parameter->changeRequestWithSelectedValue(index));
    }));
    accessibilityLabel(*control(), label());
    zqAccessibilityIdentifier(*control(), accessibilityIdentifier);
}

void SegmentedPropertyView::refreshControl() {
    // The cast holds because the constructor installs a SegmentedControl; a different control
    // there would make it undefined behaviour.
    auto& segments = static_cast<SegmentedControl&>(*control());
    segments.setTitleFont(environment(*this, parameterFont));
    segments.setSelectedIndex(parameter()->selectedValue());
}

} // namespace zq
