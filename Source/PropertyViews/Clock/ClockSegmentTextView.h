#pragma once

#include "ZQApplication/Controls/Gestures/DragAndTapGesture.h"
#include "ZQApplication/PropertyViews/Clock/ClockSegmentsViewModel.h"

namespace zq {

/// One field of a clock: its digits with the leading zeros dimmed, or the mixed mark. It keeps the width of four digits
/// (bars) or three whatever it shows.
class ClockSegmentTextView : public QWidget, public AccessibleElement {
public:
    struct Content {
        StringValueParts parts;
        bool showsMixedValue = false;
        bool isEnabled = true;
        bool showDot = false;
        QColor digitColor_dimmed;
        QFont font;

        bool operator==(const Content&) const = default;
    };

    /// On either side of the digits.
    static constexpr int horizontalInset = 8;
    static int digitsWidth(Int index, const QFont& font);

    ClockSegmentTextView(QWidget& parent, DragAndTapOptions gesture, std::function<void(bool)> onHover);

    /// Without content it draws nothing, but still takes its gesture.
    void setContent(std::optional<Content> content);

    QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }
    std::string accessibleValue() const override;
    std::vector<AccessibleAction> accessibleActions() override { return gesture_.accessibleActions(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void paintDigits(QPainter& painter) const;

    std::optional<Content> content_;
    std::function<void(bool)> onHover_;
    DragAndTapGesture gesture_;
};

} // namespace zq
