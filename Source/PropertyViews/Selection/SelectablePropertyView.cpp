/*
 * Wraps a static menu in a labelled row, leaving the choice itself to the menu and its controller.
 */
#include "ZQApplication/PropertyViews/Selection/SelectablePropertyView.h"

#include "ZQApplication/ParameterHandling/Views/SelectablePropertyStaticMenuView.h"

namespace zq {

SelectablePropertyView::SelectablePropertyView(const std::string& label,
                                               const std::shared_ptr<ParameterViewModel>& parameter,
                                               std::shared_ptr<ParameterMenuController> controller,
                                               const std::string& accessibilityIdentifier,
                                               bool showChevronForSingleItem)
    : PropertyRow(label, parameter, {}) {
    setControl(new SelectablePropertyStaticMenuView(parameter, std::move(controller), showChevronForSingleItem));
    // These two calls work on control(), so they must follow setControl(). The menu gets the row's
    // label as its spoken name.
    accessibilityLabel(*control(), label);
    zqAccessibilityIdentifier(*control(), accessibilityIdentifier);
}

} // namespace zq
