/*
 * Joins a boxed row to a `ScrubbableValue` that edits the parameter inside the row's box area.
 */
#include "ZQApplication/PropertyViews/Value/ValuePropertyView.h"

namespace zq {

ValuePropertyView::ValuePropertyView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                                     std::shared_ptr<ParameterUpdateController> controller,
                                     const std::string& accessibilityIdentifier, const ValueOptions& options)
    : BoxedRow(label, parameter, accessibilityIdentifier, options.boxWidth, options.valueAlignment),
      value_(*this, std::move(label), {std::move(parameter), std::move(controller)}, options, boxArea()) {
    if (options.accessibilityLabel)
        accessibilityLabel(*this, *options.accessibilityLabel);
}

void ValuePropertyView::refreshControl() {
    // The label is set first, because `refresh()` may rebuild the overlay from the label it finds
    // there.
    value_.overlay().label = label();
    setContent(value_.refresh());
    identifyValue(*this, *parameter());
}

} // namespace zq
