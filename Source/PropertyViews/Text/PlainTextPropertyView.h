#pragma once

#include "ZQApplication/PropertyViews/PropertyRow.h"

namespace zq {

/// A row that shows a parameter's text and nothing else.
class PlainTextPropertyView : public PropertyRow {
public:
    explicit PlainTextPropertyView(const std::shared_ptr<ParameterViewModel>& parameter,
                                   const std::optional<std::string>& accessibilityIdentifier = {});

    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    std::string accessibleValue() const override;

protected:
    void refreshLabel() override;
};

} // namespace zq
