#pragma once

#include "ZQApplication/Platform/Views/Accessibility.h"

namespace zq {

class ParameterViewModel;

/// The asterisk that stands in for a value while the selected objects disagree. Controls that paint themselves use
/// the static members in place of a child widget.
class MixedValueView : public QWidget, public AccessibleElement {
public:
    /// "multiple values"
    static std::string accessibilityText();
    /// Whether a control that shows `shown` for `parameter` shows the placeholder of a mixed selection.
    static bool isPlaceholder(const ParameterViewModel& parameter, const std::string& shown);
    /// What that control speaks: `accessibilityText()`, with no unit, in place of the placeholder, and else `spoken`.
    /// So every control speaks a mixed selection alike, whether it draws the mark or the placeholder as text.
    static std::string accessibilityValue(const ParameterViewModel& parameter, const std::string& shown,
                                          std::string spoken);
    /// The side of the square that the mark takes in `widget`.
    static int side(const QWidget& widget);
    /// Centred vertically in `rect`.
    static void draw(QPainter& painter, const QWidget& widget, const QRect& rect,
                     Qt::Alignment alignment = Qt::AlignHCenter);

    QSize sizeHint() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    std::string accessibleValue() const override { return accessibilityText(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace zq
