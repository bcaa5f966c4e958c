#pragma once

#include "ZQApplication/PropertyViews/PropertyRow.h"

#include <variant>

namespace zq {

class ParameterUpdateController;

/// One of the two buttons of a `LeftRightActionsView`.
struct ActionSide {
    /// A text, or a widget that the button takes over.
    std::variant<std::string, QWidget*> content;
    std::shared_ptr<ParameterViewModel> parameter;
    std::string accessibilityLabel;
    std::string accessibilityIdentifier;
};

/// Two actions side by side in one capsule, such as halving and doubling. Each button is enabled with its own
/// parameter.
class LeftRightActionsView : public View<> {
public:
    LeftRightActionsView(const ActionSide& left, const ActionSide& right,
                         const std::shared_ptr<ParameterUpdateController>& controller);

    QSize sizeHint() const override;

protected:
    void refresh() override;
    void paintEvent(QPaintEvent*) override;
};

/// A label and a `LeftRightActionsView`. The row is shown and enabled whatever its parameters say.
class LeftRightActionsPropertyView : public PropertyRow {
public:
    LeftRightActionsPropertyView(std::string label, const ActionSide& left, const ActionSide& right,
                                 const std::shared_ptr<ParameterUpdateController>& controller);

protected:
    bool isRowVisible() const override { return true; }
    bool isRowEnabled() const override { return true; }
};

} // namespace zq
