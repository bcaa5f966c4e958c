#pragma once

#include "ZQApplication/PropertyViews/Clock/ClockPropertyOptions.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"

namespace zq {

class ParameterUpdateController;

/// The row of a song position or a length: the label above the fields or, on a single line, before them.
class ClockPropertyView : public PropertyRow {
public:
    ClockPropertyView(const std::string& label, const std::shared_ptr<ParameterViewModel>& parameter,
                      std::shared_ptr<ParameterUpdateController> controller, const std::string& accessibilityIdentifier,
                      const ClockPropertyOptions& options = {});

    std::string accessibleValue() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QRect controlRect() const override;

protected:
    QRect labelRect() const override;
    int contentHeight() const override;

private:
    bool singleLineLayout_;
};

} // namespace zq
