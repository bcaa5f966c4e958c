#pragma once

#include "ZQApplication/PropertyViews/PropertyRow.h"

namespace zq {

class ParameterUpdateController;

/// A selection parameter with few choices, as segments. The text at position `i` of `values` stands for the selected
/// value `i`; the parameter's menu plays no part. The row is shown and enabled whatever the parameter says.
class SegmentedPropertyView : public PropertyRow {
public:
    SegmentedPropertyView(const std::vector<std::string>& values, const std::shared_ptr<ParameterViewModel>& parameter,
                          std::shared_ptr<ParameterUpdateController> controller,
                          const std::string& accessibilityIdentifier);

protected:
    bool isRowVisible() const override { return true; }
    bool isRowEnabled() const override { return true; }
    void refreshControl() override;
};

} // namespace zq
