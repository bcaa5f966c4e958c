#pragma once

#include "ZQApplication/PropertyViews/PropertyRow.h"

namespace zq {

class ParameterMenuController;

/// The row of a parameter that is one choice from a menu. The identifier is that of the menu, not of the label.
class SelectablePropertyView : public PropertyRow {
public:
    SelectablePropertyView(const std::string& label, const std::shared_ptr<ParameterViewModel>& parameter,
                           std::shared_ptr<ParameterMenuController> controller,
                           const std::string& accessibilityIdentifier, bool showChevronForSingleItem = true);

protected:
    /// The menu disables itself; the label stays.
    bool isRowEnabled() const override { return true; }
};

} // namespace zq
