#pragma once

#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/TextLine.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

class ParameterViewModel;

/// The selected item of a selection parameter as a closed menu shows it, or the mixed mark. It speaks the item's
/// own spoken text, or else the text it shows.
class MenuLabelView : public View<>, public AccessibleElement {
public:
    explicit MenuLabelView(std::shared_ptr<ParameterViewModel> parameter);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    std::string accessibleValue() const override;

protected:
    const std::shared_ptr<ParameterViewModel>& parameter() const { return parameter_; }
    /// In place of the environment's value colours.
    virtual std::optional<Color> labelStyle() const { return {}; }
    void paintLabel(QPainter& painter, const QRect& rect) const;
    void contentDidChange();

    void refresh() override;
    void paintEvent(QPaintEvent*) override;

private:
    /// What is drawn.
    struct MenuLabel {
        TextLine text;
        bool isMixed = false;
        Qt::Alignment alignment;
    };

    std::shared_ptr<ParameterViewModel> parameter_;
    MenuLabel label_;
};

/// The up-and-down chevron that marks a menu.
class MenuChevron : public QWidget {
public:
    /// The room it takes after a label in `widget`.
    static int advance(const QWidget& widget);
    /// At the trailing edge of `rect`.
    static void draw(QPainter& painter, const QWidget& widget, const QRect& rect);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace zq
