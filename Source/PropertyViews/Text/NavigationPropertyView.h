#pragma once

#include "ZQApplication/PropertyViews/PressableRow.h"

namespace zq {

/// A header and a sub-header that lead to another page of the enclosing navigation stack. While either view model is
/// disabled the texts stay as they are but lead nowhere; while either is hidden, so is the row.
class NavigationPropertyView : public PressableRow {
public:
    enum class Alignment { horizontal, vertical };
    /// Builds the page, each time the row is activated.
    using Content = std::function<QWidget*()>;

    NavigationPropertyView(const std::shared_ptr<ParameterViewModel>& header,
                           std::shared_ptr<ParameterViewModel> subHeader, Content content,
                           Alignment alignment = Alignment::horizontal);
    NavigationPropertyView(const std::string& headerText, const std::string& subHeaderText, Content content,
                           Alignment alignment = Alignment::horizontal);

    QAccessible::Role accessibleRole() const override;
    std::string accessibleValue() const override;
    QSize minimumSizeHint() const override;
    QRect controlRect() const override;

protected:
    bool isRowVisible() const override;
    bool isRowEnabled() const override { return true; }
    bool canPress() const override;
    void press() override;
    QRect hitRect() const override { return rect(); }
    void refreshLabel() override;
    void refreshControl() override;
    QSize controlSize() const override;
    void paintControl(QPainter& painter, const QRect& rect) override;

private:
    std::shared_ptr<ParameterViewModel> subHeader_;
    Content content_;
    Alignment alignment_;
    TextLine trailingText_;
    int chevronWidth_ = 0;
};

} // namespace zq
