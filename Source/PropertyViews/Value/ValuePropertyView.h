#pragma once

#include "ZQApplication/PropertyViews/Value/BoxedRow.h"
#include "ZQApplication/PropertyViews/Value/ScrubbableValue.h"

namespace zq {

/// The standard numeric row: a label, and a box that is dragged to change the value or clicked to type one.
class ValuePropertyView : public BoxedRow {
public:
    ValuePropertyView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                      std::shared_ptr<ParameterUpdateController> controller, const std::string& accessibilityIdentifier,
                      const ValueOptions& options = {});

    std::vector<AccessibleAction> accessibleActions() override { return value_.overlay().accessibleActions(); }

protected:
    bool isActive() const override { return value_.overlay().isActive(); }
    void refreshControl() override;

private:
    ScrubbableValue value_;
};

} // namespace zq
